#pragma once
// The host establishments of grades files before 12
// (model/stored/decl/TablesAvantAmberon.toml): each becomes, or joins, an
// establishment used as a host; the translator
// "SuppressionEtablissementAccueilAvantAmberon" gives the establishment's
// ident for the old one.

#include "model/stored/decl/TablesAvantAmberon.h"
#include "model/tables/decl/Etablissements.h"

#include <QtCore/QString>

namespace vsm {

class TNetEtablissementAccueilAvant12_0_0 : public TNetEtablissementAccueilAvant12_0_0_Base {
public:
    using TNetEtablissementAccueilAvant12_0_0_Base::TNetEtablissementAccueilAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementAccueilAvant12_0_0& ASource,
                          TypeEtablissementAccueilAvantAmberon& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// An establishment of an old table of grades files.
struct TEtablissementAvantAmberon {
    uint32_t Ident = 0;
    QString Code;
    QString Nom;
    QString Sigle;
    uint32_t NumeroZone = 0;
};

// The establishment of that code and name, given the use AUtilisation (added
// when it lacks it), or a new one of that use; its ident is recorded under the
// old ident in the translator ATranslateur. A refusal is traced and records
// nothing.
void ConvertirEtablissementAvantAmberon(TNetXi& ANet, const TEtablissementAvantAmberon& AEtablissement,
                                        TypeUtilisationEtablissement AUtilisation, const char16_t* ATranslateur);

void ApresInstanciationEtablissementAccueilAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm

#pragma once
// The establishments of grades files before 12
// (model/stored/decl/TablesAvantAmberon.toml): each becomes, or joins, an
// establishment students come from or go to; the translator
// "SuppressionEtablissementEleveAvantAmberon" gives the establishment's ident
// for the old one.

#include "model/stored/decl/TablesAvantAmberon.h"

namespace vsm {

class TNetEtablissementKorAvantAmberon : public TNetEtablissementKorAvantAmberon_Base {
public:
    using TNetEtablissementKorAvantAmberon_Base::TNetEtablissementKorAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetEtablissementKorAvantAmberon& ASource,
                          TypeEtablissementKorAvantAmberon& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

void ApresInstanciationEtablissementKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm

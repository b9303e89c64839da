#pragma once
// The functions of grades files before 12 (model/stored/decl/TablesAvantAmberon.toml):
// staff functions and company functions in one table. Each record becomes a
// staff function or a company function; the translator
// "FonctionKorAvantAmberon" gives, for the old ident, the new function's
// ident, or -1 for the functions whose staff are educational inspectors.

#include "model/stored/decl/TablesAvantAmberon.h"
#include "model/tables/decl/Personnels.h"

namespace vsm {

// What a function of those files was for, as stored.
enum TypeGenrePersonnelAvantAmberon : uint8_t {
    gpaPersonnel,
    gpaInspecteurPedagogique,
    gpaEntreprise
};

// The translation of a function whose holders become educational inspectors.
inline constexpr uint32_t FonctionInspecteurPedagogiqueAvantAmberon = uint32_t(-1);

class TNetFonctionKORAvant12_0_0 : public TNetFonctionKORAvant12_0_0_Base {
public:
    using TNetFonctionKORAvant12_0_0_Base::TNetFonctionKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetFonctionKORAvant12_0_0& ASource, TypeFonctionKorAvantAmberon& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    // The ident of the staff or company function made for that record.
    uint32_t CreerFonctionPersonnel(const QString& ANom, uint8_t AGenreFonction);
    uint32_t CreerFonctionEntreprise(const QString& ANom);
};

// The origin whose caption is exactly that name; the user origin when none is.
TypeOrigineCreationFonctionPersonnel OrigineFonctionKorAvantAmberon(const QString& ANom);

void ApresInstanciationFonctionKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm

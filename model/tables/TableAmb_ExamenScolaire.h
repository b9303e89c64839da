#pragma once
// The series of the brevet a student sits. The twenty predefined series, one
// per series of the national definition, are found by their origin; the loading
// of the base protects them from change.

#include "core/journal/ChainesRessources.h"
#include "model/tables/decl/Scolarite.h"

namespace vsm {

inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_AbSerieGeneraleOption{
    "TableAmb_ExamenScolaire_RS_AbSerieGeneraleOption", u"SG Opt.F"};
inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_AbSerieProfessionnelle{
    "TableAmb_ExamenScolaire_RS_AbSerieProfessionnelle", u"SP"};
inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_AbSerieProfessionnelleOptionAgricole{
    "TableAmb_ExamenScolaire_RS_AbSerieProfessionnelleOptionAgricole", u"SP Opt.A"};
inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_AbSerieGenerale{
    "TableAmb_ExamenScolaire_RS_AbSerieGenerale", u"SG"};
inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_LibelleSerieGeneraleAvecOptionFacultative{
    "TableAmb_ExamenScolaire_RS_LibelleSerieGeneraleAvecOptionFacultative", u"Série générale avec option facultative"};
inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_LibelleSerieGeneraleSansOptionFacultative{
    "TableAmb_ExamenScolaire_RS_LibelleSerieGeneraleSansOptionFacultative", u"Série générale sans option facultative"};
inline constexpr TChaineRessource TableAmb_ExamenScolaire_RS_Serie{"TableAmb_ExamenScolaire_RS_Serie", u"Série"};

class TXiExamenScolaire : public TXiExamenScolaire_Base {
public:
    using TXiExamenScolaire_Base::TXiExamenScolaire_Base;

    // The series of a predefined origin (1 to 20); 0 otherwise or when none.
    uint32_t GetNumeroParOrigine(uint32_t AOrigine);
    // The series in force since 2013: general with or without an optional
    // subject, vocational, vocational with the agricultural option.
    bool EstSerieBrevet2013(uint32_t ANumero) const;
    bool EstSerieProfessionnelle(uint32_t ANumero) const;
    bool EstSerieProfessionnelleOptionAgricole(uint32_t ANumero) const;
    // The series of the earlier rules that carried an optional subject.
    bool EstSerieAvecOptionAvant2013(uint32_t ANumero) const;
    // The series in force, ascending; the agricultural one only when asked.
    TCardinalDynArray GetNumerosSeriesBrevet2013(bool AAvecOptionAgricole) const;
    // The short names of the series in force, else the stored abbreviation;
    // empty when absent.
    QString GetAbreviation(uint32_t ANumero) const;
    // The names of the two general series, else "Série " and the short label;
    // empty when absent.
    QString GetLibelle(uint32_t ANumero) const;

protected:
    void InitialiserArticleVide(TypeExamenScolaire& AArticle) override;
    // Each predefined series at most once; the school's series are left out.
    TypeModeIndexation DeclarationIndexOrigineCreation(const TypeExamenScolaire& AArticle) override;

private:
    // The origin of an existing series, -1 when absent.
    int32_t Origine(uint32_t ANumero) const;
};

} // namespace vsm

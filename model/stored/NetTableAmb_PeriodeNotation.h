#pragma once
// The stored forms of the grading periods: the origin older files derive
// from the label, and the six official periods with the practice-exam and
// out-of-period ones a new base gets (model/stored/decl/NotesEtPeriodes.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NotesEtPeriodes.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_Trimestre1{"NetTableAmb_PeriodeNotation_RS_Trimestre1",
                                                                            u"Trimestre 1"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_Trimestre2{"NetTableAmb_PeriodeNotation_RS_Trimestre2",
                                                                            u"Trimestre 2"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_Trimestre3{"NetTableAmb_PeriodeNotation_RS_Trimestre3",
                                                                            u"Trimestre 3"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_Semestre1{"NetTableAmb_PeriodeNotation_RS_Semestre1",
                                                                           u"Semestre 1"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_Semestre2{"NetTableAmb_PeriodeNotation_RS_Semestre2",
                                                                           u"Semestre 2"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_AnneeContinue{
    "NetTableAmb_PeriodeNotation_RS_AnneeContinue", u"Année continue"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_BacBlanc{"NetTableAmb_PeriodeNotation_RS_BacBlanc",
                                                                          u"Bac blanc"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_BrevetBlanc{
    "NetTableAmb_PeriodeNotation_RS_BrevetBlanc", u"Brevet blanc"};
inline constexpr TChaineRessource NetTableAmb_PeriodeNotation_RS_HorsPeriode{
    "NetTableAmb_PeriodeNotation_RS_HorsPeriode", u"Hors période"};

// The built-in origin a period of a grades file before 20 had, by its label
// (case ignored, nothing trimmed); OCPN_Utilisateur for any other label.
TypeOrigineCreationPeriodeNotation OrigineDeLibelleKorAvantAmberon(const QString& ALibelle);
// The same for a timetable file before 20, whose labels depend on the country
// of distribution; only the six official periods are known.
TypeOrigineCreationPeriodeNotation OrigineDeLibelleTevAvantAmberon(const QString& ALibelle);

class TNetPeriodeNotationKORAvantAmberon : public TNetPeriodeNotationKORAvantAmberon_Base {
public:
    using TNetPeriodeNotationKORAvantAmberon_Base::TNetPeriodeNotationKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetPeriodeNotationKORAvantAmberon& ASource, TypePeriodeNotation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetPeriodeNotationTEVAvantAmberon : public TNetPeriodeNotationTEVAvantAmberon_Base {
public:
    using TNetPeriodeNotationTEVAvantAmberon_Base::TNetPeriodeNotationTEVAvantAmberon_Base;
    // The report cards' built-in rows first, with creation allowed.
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetPeriodeNotationTEVAvantAmberon& ASource, TypePeriodeNotation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The six official periods (kept by the table, protected, each in its rank)
// and, in a table that was empty, the practice exams and the out-of-period
// article. With AMettreAJourLibelles (files before 20), a built-in period
// found by its origin takes back its built-in label, a user's period that
// holds that label being renamed first.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxAmberon {
public:
    TGestionnaireArticlesInitiauxPeriodeNotation(TBaseXiAmb* ABaseXiAmb, bool AMettreAJourLibelles)
        : TGestionnaireArticlesInitiauxAmberon(ABaseXiAmb), FMettreAJourLibelles(AMettreAJourLibelles) {}
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;

    // The period of that origin, found (by origin, then by label) or made;
    // 0 when none.
    uint32_t CreerPeriodeInitiale(bool ASansCreation, TypeOrigineCreationPeriodeNotation AOrigine,
                                  const QString& ALibelle, const QString& AAbreviation,
                                  const TypePeriodeDeNotation& AInfos, bool AModifiable);
    // A user's period other than AArticle that holds ALibelle is renamed
    // "<label> old<n>" (n below 100, free); after a bounded number of draws
    // without a free label it keeps its own.
    void LibererLibelle(uint32_t AArticle, TypeOrigineCreationPeriodeNotation AOrigine, const QString& ALibelle);

    bool MettreAJourLibelles() const { return FMettreAJourLibelles; }

private:
    bool FMettreAJourLibelles;
};

// Registers the periods' manager, with the labels refreshed for a file before 20.
void ApresInstanciationPeriodeNotation(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm

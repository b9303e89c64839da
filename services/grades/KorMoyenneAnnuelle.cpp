// Yearly averages from the period averages of a student, and the points of
// the national exam from his yearly subject-group averages.

#include "services/grades/KorMoyenne.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/RequetesVisu_CalculMoyenne.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresBrevet.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorRelationPeriodeNotationClasse.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace vsm {

namespace {

namespace UCN = UtilitairesCalculNote;

constexpr uint16_t cUn = UCN::CoefficientUn;

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }
const TRequetesCalculMoyenne& Calcul() { return Base().Requetes<TRequetesCalculMoyenne>(); }

struct TTable {
    TypeTableauDeNotes T;
    TTable() { UCN::InitialiserTableauDeNotes(T); }
    ~TTable() { UCN::ViderTableauDeNotes(T); }
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;
};

void Ajouter(TypeTableauDeNotes& ATableau, uint16_t ANote, uint16_t ACoefficient) {
    Calcul().AjouterNote(ANote, ACoefficient, false, false, false, Calcul().Bareme(), false, ATableau);
}

// Appends every entry of ASource to ACible with its coefficient.
void Copier(const TypeTableauDeNotes& ASource, TypeTableauDeNotes* ACible) {
    if (!ACible)
        return;
    for (int32_t i = 1; i <= ASource.NombreTotalNotes; ++i)
        Calcul().AjouterNote(ASource.GetNote(i), ASource.GetCoefficient(i), ASource.GetFacultatifNote(i),
                             ASource.GetFacultatifBonus(i), ASource.GetSiSuperieureA10(i), ASource.GetBareme(i),
                             ASource.GetRamenerSur20(i), *ACible);
}

TypeGenreNotation GenreDeLaClasse(uint32_t AClasse, TypeGenreNotation ASinon) {
    const TypeClasse* c = AClasse ? Base().Xi<TXiClasse>().Contenu(AClasse) : nullptr;
    return c ? c->GenreNotation : ASinon;
}

// The official periods of the kind with their default-choice entries, in
// chronological order (reversed when AOrdre is false); empty for a kind
// averaged over the year as a whole.
std::vector<std::pair<uint32_t, uint8_t>> PeriodesAnnuelles(TypeGenreNotation AGenre, bool AOrdre) {
    const TXiPeriodeNotation& periodes = Base().Xi<TXiPeriodeNotation>();
    std::vector<std::pair<uint32_t, uint8_t>> resultat;
    if (AGenre == TypeGenreNotation::Trimestrielle) {
        resultat = {{periodes.GetNumeroPeriodeOfficielle(pnTrimestre1), 2},
                    {periodes.GetNumeroPeriodeOfficielle(pnTrimestre2), 3},
                    {periodes.GetNumeroPeriodeOfficielle(pnTrimestre3), 4}};
    } else if (AGenre == TypeGenreNotation::Semestrielle) {
        resultat = {{periodes.GetNumeroPeriodeOfficielle(pnSemestre1), 2},
                    {periodes.GetNumeroPeriodeOfficielle(pnSemestre2), 3}};
    }
    if (!AOrdre)
        std::reverse(resultat.begin(), resultat.end());
    return resultat;
}

// Runs AFaire(period, coefficient) once per period of the kind with that
// period in force, or once over the whole year with 1.00. The whole state
// of the calculation period is put back afterwards.
void PourChaquePeriode(TypeGenreNotation AGenre, uint32_t AClasse, bool AOrdre,
                       const std::function<void(uint32_t, uint16_t)>& AFaire) {
    TEtatPeriodeCalculSauve etat;
    SetGenreNotationCourant(AGenre);
    const auto periodes = PeriodesAnnuelles(AGenre, AOrdre);
    if (periodes.empty()) {
        const uint32_t annee = Base().Xi<TXiPeriodeNotation>().GetNumeroPeriodeOfficielle(pnAnnuelle);
        DefinirPeriodeCalcul(annee, TypeChoixNotation::AnneeComplete);
        AFaire(annee, cUn);
        return;
    }
    for (const auto& [periode, entree] : periodes) {
        ChoixParGenreNotation()[size_t(AGenre)] = entree;
        DefinirPeriodeCalcul(periode, TypeChoixNotation::NotationParDefaut);
        AFaire(periode, CoefficientDeLaClasseEtPeriode(AClasse, periode));
    }
}

// The exam settings keep the rounding of subject-group averages by the code
// of a grade rounding (1 half point up, 2 point up).
Type_Arrondi::TypeArrondi ArrondiBrevet() {
    const uint8_t code = uint8_t(Base().ParametresBrevet().ArrondiGeneral());
    return code <= Type_Arrondi::DixiemePointLePlusProche ? Type_Arrondi::TypeArrondi(code) : Type_Arrondi::PasDArrondi;
}

} // namespace

void CalculerMoyennesAnnuelles(uint32_t AService, uint32_t AProfesseur, uint32_t AClasse, bool AOrdre,
                               TypeDescriptionsMoyenne* ADescription, TypeTableauDeNotes* ANotes,
                               uint16_t& AZentilMoyenne, uint16_t& AMoyenneNette, uint16_t& AMoyenneBrute) {
    TTable r, n, z;
    const TypeGenreNotation genre = GenreDeLaClasse(AClasse, GenreNotationCourant());
    PourChaquePeriode(genre, AClasse, AOrdre, [&](uint32_t, uint16_t ACoefficient) {
        uint16_t zentil = 0, nette = 0, brute = 0;
        CalculerMoyenneEleveService(AService, AProfesseur, AClasse, true, zentil, nette, brute, 0, true, true);
        Ajouter(r.T, brute, ACoefficient);
        Ajouter(n.T, nette, ACoefficient);
        Ajouter(z.T, zentil, ACoefficient);
    });
    const Type_Arrondi::TypeArrondi k = Base().Requetes<TRequetesServiceNotation>().GetArrondiHorsPeriode(AService);
    AMoyenneBrute = Calcul().CalculerMoyenne(r.T, false, cUn, cUn, Type_Arrondi::PasDArrondi);
    AMoyenneNette = Calcul().CalculerMoyenne(n.T, true, cUn, cUn, k);
    AZentilMoyenne = Calcul().CalculerMoyenne(z.T, true, cUn, cUn, k);
    if (ADescription) {
        const TRequetesVisuCalculMoyenne& visu = Base().Requetes<TRequetesVisuCalculMoyenne>();
        ADescription->Nette.PourMoyenneNette = true;
        visu.DecrireCalculMoyenne(ADescription->Nette, n.T, cUn, cUn, 0, k);
        ADescription->Brute.PourMoyenneNette = false;
        visu.DecrireCalculMoyenne(ADescription->Brute, r.T, cUn, cUn, 0, Type_Arrondi::PasDArrondi);
    }
    Copier(n.T, ANotes);
}

void MoyennesGeneralesAnnuelles(uint32_t AProfesseur, uint32_t AClasse, uint16_t& AMoyenneBrute,
                                TypeTableauDeNotes* ANotes, uint16_t& AZentilMoyenne, uint16_t& AMoyenneNette,
                                TDateTime ADateLimite) {
    TTable r, n, z;
    const TypeGenreNotation genre = GenreDeLaClasse(AClasse, TypeGenreNotation::Aucun);
    const bool annuelle = PeriodesAnnuelles(genre, true).empty();
    PourChaquePeriode(genre, AClasse, true, [&](uint32_t APeriode, uint16_t ACoefficient) {
        TypeTripleMoyennes m;
        MoyenneGeneraleEleve(AProfesseur, AClasse, m, ADateLimite);
        if (!annuelle)
            Calcul().Arrondir(m.MoyenneNette, ArrondiDeLaClasseEtPeriode(AClasse, APeriode));
        Ajouter(r.T, m.MoyenneBrute, ACoefficient);
        Ajouter(n.T, m.MoyenneNette, ACoefficient);
        Ajouter(z.T, m.ZentilMoyenne, ACoefficient);
    });
    const Type_Arrondi::TypeArrondi k = ArrondiDeLaClasseEtPeriode(AClasse, 0);
    AMoyenneBrute = Calcul().CalculerMoyenne(r.T, false, cUn, cUn, Type_Arrondi::PasDArrondi);
    AMoyenneNette = Calcul().CalculerMoyenne(n.T, true, cUn, cUn, k);
    AZentilMoyenne = Calcul().CalculerMoyenne(z.T, true, cUn, cUn, k);
    Copier(n.T, ANotes);
}

// --- National exam

void MoyenneBrevetMetaMatiere(uint16_t& AMoyenneNette, uint32_t AMetaMatiere, uint32_t AClasse) {
    TBaseXiAmb& base = Base();
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    const TypeEleve* lu = base.Xi<TXiEleve>().Contenu(eleve);
    const TypeExamenScolaire* examen = lu ? base.Xi<TXiExamenScolaire>().Contenu(lu->NumeroExamenScolaire) : nullptr;
    const bool seriePhysique = examen && examen->OrigineCreation == OCES_Pre_BrevetSPA;
    TypeTripleMoyennes m;
    if (base.Xi<TXiMetaMatiere>().EstEPS(AMetaMatiere) && !seriePhysique)
        MoyenneAnnuelleEPSEleve(eleve, m);
    else
        MoyenneEleveMetaMatiereExamenAnnuelle(AMetaMatiere, AClasse, m);
    AMoyenneNette = m.MoyenneNette;
    Calcul().Arrondir(AMoyenneNette, ArrondiBrevet());
}

void AjouterPointsBrevet(double& APoints, double& AMaximum) {
    TBaseXiAmb& base = Base();
    TXiRelationExamenScolaireMetaMatiere& epreuves = base.Xi<TXiRelationExamenScolaireMetaMatiere>();
    const TypeRelationExamenScolaireMetaMatiere* lue = epreuves.Contenu(Courant(epreuves));
    if (!lue)
        return;
    const TypeRelationExamenScolaireMetaMatiere epreuve = *lue;
    if (epreuve.Facultatif && epreuve.NonCalculee)
        return;
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    const uint32_t classe = base.Requetes<TRequetesEleve>().GetClasseDEleveSurAnnee(eleve);
    uint16_t m = UCN::NotePasDeNote;
    MoyenneBrevetMetaMatiere(m, epreuve.NumeroMetaMatiere, classe);
    Calcul().Arrondir(m, ArrondiDeLaClasseEtPeriode(classe, 0));
    Calcul().Arrondir(m, ArrondiBrevet());
    if (epreuve.NonCalculee)
        return;
    const double coefficient = UCN::NoteEnReel(epreuve.Coefficient);
    if (UCN::EstNoteNumerique(m)) {
        const uint16_t demi = Calcul().DemiBareme();
        if (!epreuve.Facultatif)
            APoints += UCN::NoteEnReel(m) * coefficient;
        else if (m > demi)
            APoints += UCN::NoteEnReel(UCN::EcartNotes(m, demi)) * coefficient;
    }
    if (!epreuve.Facultatif && m != UCN::NoteDispense && m != UCN::NoteNonNote && m != UCN::NoteAbsent)
        AMaximum += UCN::NoteEnReel(Calcul().Bareme()) * coefficient;
}

void CalculerPointsBrevet(double& APoints, double& AMaximum) {
    TBaseXiAmb& base = Base();
    APoints = 0;
    AMaximum = 0;
    const TypeEleve* eleve = base.Xi<TXiEleve>().Contenu(Courant(base.Xi<TXiEleve>()));
    if (!eleve || eleve->NumeroExamenScolaire == 0)
        return;
    TXiExamenScolaire& examens = base.Xi<TXiExamenScolaire>();
    TXiMetaMatiere& metas = base.Xi<TXiMetaMatiere>();
    TXiRelationExamenScolaireMetaMatiere& epreuves = base.Xi<TXiRelationExamenScolaireMetaMatiere>();
    TCurseurSauve sauveExamen(examens), sauveMeta(metas), sauveEpreuve(epreuves);
    const uint32_t examen = eleve->NumeroExamenScolaire;
    examens.GestionCourant()->Acceder(examen);
    for (uint32_t e : epreuves.GetNumerosParNumeroExamenScolaire(examen)) {
        epreuves.GestionCourant()->Acceder(e);
        metas.GestionCourant()->Acceder(epreuves.Contenu(e)->NumeroMetaMatiere);
        AjouterPointsBrevet(APoints, AMaximum);
    }
}

} // namespace vsm

#include "model/queries/Requetes_AbsenceRessource.h"

#include "core/calendar/AssociationCardinalDomaine.h"
#include "core/calendar/MethodesDomaine.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_Ressource.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationAbsenceRessourceProf.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "store/xi/ExceptionsXi.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

bool EstGroupe(const TypeAbsenceRessource& AAbsence) {
    return GenresAbsencesAccompagnees.Contient(AAbsence.GenreRessource);
}

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

TRequetesAbsenceRessource::TRequetesAbsenceRessource(
    TBaseXi* ABase, TXiAbsenceRessource* AXiAbsenceRessource, TXiPartieDeClasse* AXiPartieDeClasse,
    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours, TRequetesRessource* ARequetesRessource,
    TRequetesPlaces* ARequetesPlaces, TXiRelationAbsenceRessourceProf* AXiRelationAbsenceRessourceProf,
    TXiJourFerie* AXiJourFerie, TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
    TXiMotifAbsenceRessource* AXiMotifAbsenceRessource)
    : TRequetesXi(ABase), FXiAbsenceRessource(AXiAbsenceRessource), FXiPartieDeClasse(AXiPartieDeClasse),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FXiCours(AXiCours),
      FRequetesRessource(ARequetesRessource), FRequetesPlaces(ARequetesPlaces),
      FXiRelationAbsenceRessourceProf(AXiRelationAbsenceRessourceProf), FXiJourFerie(AXiJourFerie),
      FParametresAnnee(AParametresAnnee), FParametresGrille(AParametresGrille),
      FXiMotifAbsenceRessource(AXiMotifAbsenceRessource) {}

const TypeAbsenceRessource& TRequetesAbsenceRessource::Absence(uint32_t AAbsence) const {
    const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(AAbsence);
    if (!a)
        throw EExceptionArticleInexistant(FXiAbsenceRessource, AAbsence);
    return *a;
}

uint32_t TRequetesAbsenceRessource::P() const { return FParametresGrille->PlacesParJour(); }

// --- Merging

bool TRequetesAbsenceRessource::Fusionner(uint32_t AAbsenceA, uint32_t AAbsenceB, bool AMemeMotif,
                                          uint8_t& AGenreFusion, TypeAbsenceRessource& APremier,
                                          TypeAbsenceRessource& ASecond) {
    APremier = TypeAbsenceRessource();
    ASecond = TypeAbsenceRessource();
    AGenreFusion = faAucune;
    const TypeAbsenceRessource* pa = FXiAbsenceRessource->Contenu(AAbsenceA);
    const TypeAbsenceRessource* pb = FXiAbsenceRessource->Contenu(AAbsenceB);
    if (!pa || !pb)
        return false;
    // Copies: the walks below read the table again.
    const TypeAbsenceRessource a = *pa;
    const TypeAbsenceRessource b = *pb;
    if (a.GenreRessource != b.GenreRessource || a.NumeroRessource != b.NumeroRessource)
        return false;
    const bool memeMotif = a.NumeroMotif == b.NumeroMotif;
    if (AMemeMotif && !memeMotif)
        return false;

    const bool aDAbord = a.PlaceDebut <= b.PlaceDebut;
    const TypeAbsenceRessource& premiere = aDAbord ? a : b;
    const TypeAbsenceRessource& seconde = aDAbord ? b : a;
    // The first open place after the earlier absence; an absence running to
    // the last place overlaps anything that starts after it.
    const bool auBout = premiere.PlaceFin == UINT32_MAX;
    const uint32_t suite = auBout ? UINT32_MAX : FRequetesPlaces->PlaceOuvreeOuSuivante(premiere.PlaceFin + 1, false);
    if (!auBout && suite < seconde.PlaceDebut)
        return false;

    bool accompagnementsEgaux = true;
    if (EstGroupe(a) && memeMotif) {
        TCardinalDynArray profsA, profsB;
        ProfesseursAccompagnateurs(AAbsenceA, profsA);
        ProfesseursAccompagnateurs(AAbsenceB, profsB);
        accompagnementsEgaux = std::ranges::equal(profsA, profsB);
    }

    bool resultat;
    if (!auBout && suite == seconde.PlaceDebut) {
        resultat = memeMotif && accompagnementsEgaux;
        if (resultat)
            AGenreFusion = faUneSeule;
    } else {
        resultat = memeMotif ? accompagnementsEgaux : !AMemeMotif;
        if (resultat) {
            const bool aContientB = a.PlaceDebut <= b.PlaceDebut && a.PlaceFin >= b.PlaceFin;
            const bool bContientA = b.PlaceDebut <= a.PlaceDebut && b.PlaceFin >= a.PlaceFin;
            AGenreFusion = (memeMotif && accompagnementsEgaux) || aContientB || bContientA ? faUneSeule : faSeparees;
        }
    }

    if (AGenreFusion == faUneSeule) {
        APremier.PlaceDebut = std::min(a.PlaceDebut, b.PlaceDebut);
        APremier.PlaceFin = std::max(a.PlaceFin, b.PlaceFin);
        APremier.GenreRessource = a.GenreRessource;
        APremier.NumeroRessource = a.NumeroRessource;
        APremier.NumeroMotif =
            b.PlaceFin - b.PlaceDebut > a.PlaceFin - a.PlaceDebut ? b.NumeroMotif : a.NumeroMotif;
        QString memo = premiere.MemoAbsence;
        if (!premiere.MemoAbsence.isEmpty() && !seconde.MemoAbsence.isEmpty())
            memo += QStringLiteral("\r\n");
        memo += seconde.MemoAbsence;
        APremier.MemoAbsence = memo;
    } else if (AGenreFusion == faSeparees) {
        APremier = premiere;
        ASecond = seconde;
        APremier.PlaceFin = ASecond.PlaceDebut - 1;
    }
    return resultat;
}

bool TRequetesAbsenceRessource::SontFusionnables(uint32_t AAbsenceA, uint32_t AAbsenceB) {
    uint8_t genre = faAucune;
    TypeAbsenceRessource premier, second;
    return Fusionner(AAbsenceA, AAbsenceB, true, genre, premier, second) && genre == faUneSeule;
}

// --- One absence

bool TRequetesAbsenceRessource::DecomposerAbsence(uint32_t AAbsence, uint32_t& APlaceDebut, int32_t& ASemaineDebut,
                                                  uint32_t& APlaceFin, int32_t& ASemaineFin) {
    const TypeAbsenceRessource a = Absence(AAbsence);
    return FRequetesPlaces->DecomposerIntervallePlaces(a.PlaceDebut, a.PlaceFin, APlaceDebut, ASemaineDebut,
                                                       APlaceFin, ASemaineFin);
}

TypeStatutMotif TRequetesAbsenceRessource::StatutMotifDeLAbsence(uint32_t AAbsence) const {
    const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(AAbsence);
    return a ? FXiMotifAbsenceRessource->GetStatutMotif(a->NumeroMotif, a->GenreRessource) : TypeStatutMotif::SMAucun;
}

void TRequetesAbsenceRessource::GetDomaineAbsence(uint32_t AAbsence, TypeDomaine& ADomaine) {
    ADomaine.Vider();
    const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(AAbsence);
    if (!a)
        return;
    const uint32_t debut = a->PlaceDebut, fin = a->PlaceFin;
    ADomaine = TMethodesDomaine::CreerDepuisDates(FRequetesPlaces->GetDateDePlace(debut),
                                                  FRequetesPlaces->GetDateDePlace(fin),
                                                  FParametresAnnee->DebutCalendrier());
}

TDateTime TRequetesAbsenceRessource::DateHeureDebut(uint32_t AAbsence) {
    const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(AAbsence);
    return a ? FRequetesPlaces->GetDateHeureDePlace(a->PlaceDebut, false) : 0;
}

TDateTime TRequetesAbsenceRessource::DateHeureFin(uint32_t AAbsence) {
    const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(AAbsence);
    return a ? FRequetesPlaces->GetDateHeureDePlace(a->PlaceFin, true) : 0;
}

bool TRequetesAbsenceRessource::EstSurUneJournee(uint32_t AAbsence) {
    if (!FXiAbsenceRessource->ExisteArticle(AAbsence))
        return false;
    return std::trunc(DateHeureDebut(AAbsence)) == std::trunc(DateHeureFin(AAbsence));
}

void TRequetesAbsenceRessource::GetRessourcesDeLAbsence(uint32_t AAbsence, TypeEnsemblesRessources& AEnsembles) {
    ViderEnsembles(AEnsembles);
    const TypeAbsenceRessource* a = FXiAbsenceRessource->Contenu(AAbsence);
    if (a)
        FRequetesRessource->GetRessourcesParGenre(a->GenreRessource, a->NumeroRessource, AEnsembles);
}

// --- Absences of resources

void TRequetesAbsenceRessource::AbsencesDesRessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           int32_t AOrdre, uint8_t AOptions,
                                                           TCardinalDynArray& AAbsences) {
    using G = TypeGenreRessource;
    const bool avecClasse = (AOptions & cAbsencesAvecClasseDePartie) != 0 && AGenre == G::PartieDivision;
    const bool avecComposantes =
        (AOptions & cAbsencesAvecComposantes) != 0 && (AGenre == G::Classe || AGenre == G::Groupe);
    TypeListeGenreRessourceEtNumero ressources;
    FRequetesRessource->GetRessourcesLiees(AGenre, ANumero, ressources, false, false, avecClasse, avecComposantes);

    std::vector<uint32_t> absences;
    for (int32_t i = 0; i < ressources.Count(); ++i) {
        TypeAbsenceRessource cle;
        cle.GenreRessource = ressources[i].Genre;
        cle.NumeroRessource = ressources[i].Numero;
        const TCardinalDynArray duGenre = FXiAbsenceRessource->IndexRessourceMotifDebut()->ChercherNumeros(cle, 2);
        absences.insert(absences.end(), duGenre.begin(), duGenre.end());
    }
    TIndexComparaison<TypeAbsenceRessource>* index =
        AOrdre == 1 ? FXiAbsenceRessource->IndexRessourceDebut() : FXiAbsenceRessource->IndexRessourceMotifDebut();
    AAbsences = index->TrierNumeros(absences, false);
}

bool TRequetesAbsenceRessource::EstRessourceAbsente(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APremiere,
                                                    uint32_t ADerniere, bool AAvecClasse) {
    const uint8_t options =
        AGenre == TypeGenreRessource::PartieDivision && AAvecClasse ? cAbsencesAvecClasseDePartie : 0;
    TCardinalDynArray absences;
    AbsencesDesRessourcesLiees(AGenre, ANumero, 0, options, absences);
    for (uint32_t n : absences) {
        const TypeAbsenceRessource& a = Absence(n);
        if (a.PlaceDebut <= APremiere && a.PlaceFin >= ADerniere)
            return true;
    }
    return false;
}

void TRequetesAbsenceRessource::AbsencesDeGenresDepuis(TypeEnsembleGenresRessource AGenres,
                                                       TCardinalDynArray& AAbsences, TDateTime ADate) {
    FXiAbsenceRessource->GetNumerosDeGenres(AGenres, AAbsences);
    if (ADate == FParametresAnnee->PremiereDate())
        return;
    const uint32_t premierePlace = FRequetesPlaces->GetPlaceDeDate(ADate);
    std::vector<uint32_t> gardees;
    for (uint32_t n : AAbsences)
        if (Absence(n).PlaceFin >= premierePlace)
            gardees.push_back(n);
    AAbsences = Tableau(gardees);
}

// --- Open places

uint32_t TRequetesAbsenceRessource::PremierePlaceOuvreeDepuis(uint32_t APlace, int32_t ASemaine) {
    uint32_t r = FRequetesPlaces->GetPlaceAnnee(APlace, ASemaine);
    const uint32_t p = P();
    if (p == 0 || FRequetesPlaces->EstPlaceDeJourOuvre(r, true))
        return r;
    r -= r % p;
    const int64_t jours = int64_t(std::floor(FParametresAnnee->DerniereDate())) -
                          int64_t(std::floor(FParametresAnnee->DebutCalendrier())) + 1;
    const int64_t fin = jours * int64_t(p);
    while (int64_t(r) <= fin && !FRequetesPlaces->EstPlaceDeJourOuvre(r, true)) {
        if (uint64_t(r) + p > UINT32_MAX)
            break;
        r += p;
    }
    return r;
}

uint32_t TRequetesAbsenceRessource::DernierePlaceOuvreeJusquA(uint32_t APlace, int32_t ASemaine) {
    uint32_t r = FRequetesPlaces->GetPlaceAnnee(APlace, ASemaine);
    const uint32_t p = P();
    if (p == 0 || FRequetesPlaces->EstPlaceDeJourOuvre(r, true))
        return r;
    r = r - r % p + (p - 1);
    while (r >= p && !FRequetesPlaces->EstPlaceDeJourOuvre(r, true))
        r -= p;
    return r;
}

// --- Accompaniment

bool TRequetesAbsenceRessource::EstAccompagnementDe(const TypeAbsenceRessource& AAbsenceProf, uint32_t AAbsence,
                                                    const TypeAbsenceRessource& AGroupe, bool AAvecProfAttache) {
    if (AAvecProfAttache &&
        FXiRelationAbsenceRessourceProf->ChercherParAbsenceEtProf(AAbsence, AAbsenceProf.NumeroRessource) == 0)
        return false;
    return EstGroupe(AGroupe) && AAbsenceProf.GenreRessource == TypeGenreRessource::Professeur &&
           AAbsenceProf.PlaceDebut <= AGroupe.PlaceDebut && AGroupe.PlaceFin <= AAbsenceProf.PlaceFin &&
           AAbsenceProf.NumeroMotif == AGroupe.NumeroMotif &&
           FXiMotifAbsenceRessource->GetStatutMotif(AGroupe.NumeroMotif, TypeGenreRessource::Professeur) ==
               TypeStatutMotif::Accompagnateur;
}

bool TRequetesAbsenceRessource::EstAccompagnement(uint32_t AAbsenceProf, uint32_t AAbsence, bool AAvecProfAttache) {
    const TypeAbsenceRessource prof = Absence(AAbsenceProf);
    const TypeAbsenceRessource groupe = Absence(AAbsence);
    return EstAccompagnementDe(prof, AAbsence, groupe, AAvecProfAttache);
}

bool TRequetesAbsenceRessource::EstAccompagnementExclusif(uint32_t AAbsenceProf, uint32_t AAbsence,
                                                          bool AAvecProfAttache) {
    const TypeAbsenceRessource prof = Absence(AAbsenceProf);
    if (!EstAccompagnementDe(prof, AAbsence, Absence(AAbsence), AAvecProfAttache))
        return false;
    // Only group-like absences can be accompanied.
    TCardinalDynArray autres;
    FXiAbsenceRessource->GetNumerosDeGenres(GenresAbsencesAccompagnees, autres);
    for (uint32_t n : autres) {
        if (n == AAbsence)
            continue;
        const TypeAbsenceRessource autre = Absence(n);
        if (EstAccompagnementDe(prof, n, autre, AAvecProfAttache))
            return false;
    }
    return true;
}

void TRequetesAbsenceRessource::AbsencesAccompagnatrices(uint32_t AAbsence, const TCardinalDynArray& AProfsExclus,
                                                         TCardinalDynArray& AAbsences) {
    Absence(AAbsence);
    TCardinalDynArray absencesProfs;
    FXiAbsenceRessource->GetNumerosDeGenre(TypeGenreRessource::Professeur, absencesProfs);
    std::vector<uint32_t> resultat;
    for (uint32_t n : absencesProfs) {
        const uint32_t prof = Absence(n).NumeroRessource;
        if (std::ranges::find(AProfsExclus, prof) != AProfsExclus.end())
            continue;
        if (EstAccompagnementExclusif(n, AAbsence, true))
            resultat.push_back(n);
    }
    AAbsences = Tableau(resultat);
}

bool TRequetesAbsenceRessource::EstProfesseurAccompagnateur(uint32_t AProfesseur, uint32_t AAbsence,
                                                            bool AAvecProfAttache) {
    const TypeAbsenceRessource* g = FXiAbsenceRessource->Contenu(AAbsence);
    if (!g || !EstGroupe(*g))
        return false;
    uint32_t absenceProf = 0;
    if (!FXiAbsenceRessource->ChercherAbsenceSurPlace(TypeGenreRessource::Professeur, AProfesseur, g->PlaceDebut,
                                                      absenceProf))
        return false;
    return EstAccompagnement(absenceProf, AAbsence, AAvecProfAttache);
}

void TRequetesAbsenceRessource::ProfesseursAccompagnateurs(uint32_t AAbsence, TCardinalDynArray& AProfesseurs) {
    AProfesseurs = TCardinalDynArray();
    if (!FXiAbsenceRessource->ExisteArticle(AAbsence))
        return;
    TypeListeCardinal attaches;
    FXiRelationAbsenceRessourceProf->GetNumerosProfsAccompagnateurs(AAbsence, attaches);
    TypeEnsembleCardinal profs;
    for (int32_t i = 0; i < attaches.Count(); ++i)
        if (EstProfesseurAccompagnateur(attaches[i], AAbsence, true))
            profs.Add(attaches[i]);
    AProfesseurs = profs.GetItems();
}

void TRequetesAbsenceRessource::RelationsProfSansAccompagnement(uint32_t APremiere, uint32_t ADerniere,
                                                                uint32_t AProfesseur, TypeListeCardinal& ARelations) {
    ARelations.Clear();
    TCardinalDynArray relations;
    FXiRelationAbsenceRessourceProf->GetNumerosDeProf(AProfesseur, relations);
    for (uint32_t n : relations) {
        TypeRelationAbsenceRessourceProf relation;
        FXiRelationAbsenceRessourceProf->LireArticle(n, relation);
        const TypeAbsenceRessource& a = Absence(relation.NumeroAbsenceRessource);
        if (!EstGroupe(a) || a.PlaceFin < APremiere || ADerniere < a.PlaceDebut)
            continue;
        if (!EstProfesseurAccompagnateur(AProfesseur, relation.NumeroAbsenceRessource, true))
            ARelations.Append(n);
    }
}

// --- Courses hindered

bool TRequetesAbsenceRessource::EstRessourceAbsenteSurPlacement(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                const TypePlaceEtDuree& APlacement,
                                                                TAssociationCardinalDomaine* AAssociation) {
    bool resultat = false;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!APlacement.Domaine.Contient(semaine))
            continue;
        const int32_t frequence = FParametresAnnee->FrequenceDeSemaine(semaine);
        if ((APlacement.Periode == TypeGenrePeriode::SemaineA && frequence != 1) ||
            (APlacement.Periode == TypeGenrePeriode::SemaineB && frequence != 2))
            continue;
        const uint32_t debut = FRequetesPlaces->GetPlaceAnnee(APlacement.Place, semaine);
        const uint32_t fin = FRequetesPlaces->GetPlaceAnnee(APlacement.Place + APlacement.Duree, semaine);
        // Absences ending before the lesson cannot meet it. Absences of one
        // resource may overlap, so a later one by its end can still start
        // before the lesson: the walk goes through the resource's absences
        // rather than stopping at the first that starts too late.
        TypeAbsenceRessource cle;
        cle.GenreRessource = AGenre;
        cle.NumeroRessource = ANumero;
        cle.PlaceFin = debut;
        TCurseurIndexXi curseur;
        curseur.InitialiserSurCle(FXiAbsenceRessource->IndexRessourceFin(), &cle, 3);
        while (curseur.Suivant()) {
            const TypeAbsenceRessource& a = Absence(curseur.FNumero);
            if (a.GenreRessource != AGenre || a.NumeroRessource != ANumero)
                break;
            if (a.PlaceDebut >= fin)
                continue;
            if (!AAssociation)
                return true;
            resultat = true;
            AAssociation->AjouterSemaine(curseur.FNumero, semaine);
        }
    }
    return resultat;
}

bool TRequetesAbsenceRessource::EstCoursGeneParAbsences(uint32_t ACours, const TypePlaceEtDuree& APlacement,
                                                        TAssociationCardinalDomaine* AAssociation) {
    TypeCours cours;
    FXiCours->LireArticle(ACours, cours);
    bool resultat = false;
    if (cours.Parente == TypeParenteCours::CoursPere) {
        TCardinalDynArray fils;
        FXiCours->GetNumerosCoursFils(ACours, fils);
        for (uint32_t n : fils) {
            TypeCours f;
            FXiCours->LireArticle(n, f);
            // A son placed past its father's end has no share of the placement.
            if (f.Place >= APlacement.Duree)
                continue;
            TypePlaceEtDuree placement;
            placement.Place = f.Place + APlacement.Place;
            placement.Duree = APlacement.Place + APlacement.Duree - placement.Place;
            if (f.Periode == TypeGenrePeriode::SemaineAB || cours.Periode == TypeGenrePeriode::SemaineQ ||
                f.Periode == APlacement.Periode) {
                placement.Periode = APlacement.Periode;
                placement.Domaine = APlacement.Domaine;
            } else if (APlacement.Periode == TypeGenrePeriode::SemaineAB &&
                       (f.Periode == TypeGenrePeriode::SemaineA || f.Periode == TypeGenrePeriode::SemaineB)) {
                placement.Periode = f.Periode;
                placement.Domaine = APlacement.Domaine *
                                    FParametresAnnee->DomaineFrequence(GenrePeriodeEnFrequence(f.Periode)) *
                                    DomaineIntervalle(1, 52);
            } else {
                continue;
            }
            if (EstCoursGeneParAbsences(n, placement, AAssociation)) {
                if (!AAssociation)
                    return true;
                resultat = true;
            }
        }
        return resultat;
    }

    const TCardinalDynArray relations =
        FXiRelationCoursRessource->GetNumerosRelationsDuCoursDansDomaine(ACours, APlacement.Domaine);
    for (uint32_t n : relations) {
        TypeRelationCoursRessource relation;
        FXiRelationCoursRessource->LireArticle(n, relation);
        TypePlaceEtDuree placement = APlacement;
        placement.Domaine = APlacement.Domaine * relation.DomaineRelation * DomaineIntervalle(1, 52);
        // With an association both the class part and its class are looked at.
        bool gene = EstRessourceAbsenteSurPlacement(relation.GenreRessource, relation.NumeroRessource, placement,
                                                    AAssociation);
        if (relation.GenreRessource == TypeGenreRessource::PartieDivision && (!gene || AAssociation)) {
            const uint32_t classe = FXiPartieDeClasse->GetNumeroClasse(relation.NumeroRessource);
            if (classe != 0 &&
                EstRessourceAbsenteSurPlacement(TypeGenreRessource::Classe, classe, placement, AAssociation))
                gene = true;
        }
        if (gene) {
            if (!AAssociation)
                return true;
            resultat = true;
        }
    }
    return resultat;
}

} // namespace vsm

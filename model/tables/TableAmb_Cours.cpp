#include "model/tables/TableAmb_Cours.h"

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_Ponderation.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vsm {

namespace {

// Bit ASemaine of the stored week word, for weeks 0 to 55 (the bytes of the
// weeks); a week beyond is in no domain.
bool SemaineDans(const TypeDomaine& ADomaine, int32_t ASemaine) {
    return ASemaine >= 0 && ASemaine <= 55 && (ADomaine.Mot() >> ASemaine & 1u) != 0;
}

bool EstPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

bool PeriodesSeRencontrent(TypeGenrePeriode A, TypeGenrePeriode B) {
    return A == TypeGenrePeriode::SemaineAB || B == TypeGenrePeriode::SemaineAB || A == B;
}

TCardinalDynArray VersTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
}

template <class F>
bool Differe(const F& A, const F& B) {
    return std::memcmp(&A, &B, sizeof(F)) != 0;
}

} // namespace

// --- The record

bool TypeCours::EstValide() const {
    return uint8_t(StatutCours) <= uint8_t(TypeStatutCours::EnseignementPermanence) && (ChoixSemaine & ~0x03u) == 0 &&
           uint8_t(Etat) <= uint8_t(TypeEtatCours::APoser) &&
           uint8_t(ModeRepartition) <= uint8_t(TypeModeRepartition::QuinzainesClasses) &&
           uint8_t(StatusExportationKorvane) <= uint8_t(SKv_ExporterSeulementNotation);
}

bool TypeCours::EstUnCoursDeCoEnseignement() const {
    return StatutCours == TypeStatutCours::EnseignementNormal && Parente == TypeParenteCours::CoursSimple &&
           CoEnseignement;
}

bool TypeCours::AdmetRessourcesPartielles() const {
    return StatutCours == TypeStatutCours::EnseignementNormal && Parente == TypeParenteCours::CoursSimple &&
           !CoEnseignement;
}

QString TypeCours::StrDomaineCours() const { return DomaineCours.ToString(); }

QString TypeCours::StrDomainePotentielCours() const { return DomainePotentiel.ToString(); }

bool EstCoursImpose(const TypeCours& ACours) { return ACours.Etat == TypeEtatCours::Impose; }

bool TypeChampsModifiesCours::EstVide() const {
    for (uint8_t o : Octets)
        if (o != 0)
            return false;
    return true;
}

// --- Lookups through the indexes

void TXiCours::NumerosSurChamp(TIndexComparaison<TypeCours>* AIndex, const TypeCours& ACle, int32_t ANbChamps,
                               TCardinalDynArray& ANumeros) {
    ANumeros = AIndex->ChercherNumeros(ACle, ANbChamps);
}

void TXiCours::GetNumerosParNumeroAlternance(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroAlternance = ANumero;
    NumerosSurChamp(FIndexNumeroAlternance, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParNumeroCalendrier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroCalendrier = ANumero;
    NumerosSurChamp(FIndexNumeroCalendrier, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParNumeroLibelle(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroLibelle = ANumero;
    NumerosSurChamp(FIndexNumeroLibelle, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParNumeroMatiere(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroMatiere = ANumero;
    NumerosSurChamp(FIndexMatierePlaceDecroissante, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParNumeroModalite(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroModalite = ANumero;
    NumerosSurChamp(FIndexNumeroModalite, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParNumeroPonderation(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroPonderation = ANumero;
    NumerosSurChamp(FIndexNumeroPonderation, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParNumeroSite(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.NumeroSite = ANumero;
    NumerosSurChamp(FIndexNumeroSite, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParIdentifiantCours(uint32_t AIdentifiant, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.IdentifiantCours = AIdentifiant;
    NumerosSurChamp(FIndexIdentifiantCours, cle, 1, ANumeros);
}

void TXiCours::GetNumerosCoursNormaux(TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.StatutCours = TypeStatutCours::EnseignementNormal;
    NumerosSurChamp(FIndexStatutEtat, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParStatutCours(TypeStatutCours AStatut, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.StatutCours = AStatut;
    NumerosSurChamp(FIndexStatutParente, cle, 1, ANumeros);
}

void TXiCours::GetNumerosParStatutsCours(TypeEnsembleStatut AStatuts, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    TCardinalDynArray duStatut;
    for (uint8_t s = 0; s <= uint8_t(TypeStatutCours::EnseignementPermanence); ++s) {
        if ((AStatuts >> s & 1u) == 0)
            continue;
        GetNumerosParStatutCours(TypeStatutCours(s), duStatut);
        numeros.insert(numeros.end(), duStatut.begin(), duStatut.end());
    }
    ANumeros = VersTableau(numeros);
}

void TXiCours::GetNumerosParStatutEtSemaine(TypeStatutCours AStatut, int32_t ASemaine, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    if (ASemaine >= 0 && ASemaine <= 55) {
        TCardinalDynArray duStatut;
        GetNumerosParStatutCours(AStatut, duStatut);
        for (uint32_t n : duStatut) {
            const TypeCours* cours = Contenu(n);
            if (cours && SemaineDans(cours->DomaineCours, ASemaine))
                numeros.push_back(n);
        }
    }
    ANumeros = VersTableau(numeros);
}

int32_t TXiCours::NombreCoursHorsFils(TypeStatutCours AStatut) {
    TypeCours cle;
    cle.StatutCours = AStatut;
    const uint32_t tous = FIndexStatutParente->CompterEgaux(cle, 1);
    cle.Parente = TypeParenteCours::CoursFils;
    const uint32_t fils = FIndexStatutParente->CompterEgaux(cle, 2);
    return int32_t(tous - fils);
}

// --- Fathers and sons

uint32_t TXiCours::PlaceReelleDeCours(const TypeCours& ACours) const {
    if (ACours.Parente != TypeParenteCours::CoursFils)
        return ACours.Place;
    TypeCours pere;
    LireArticle(ACours.NumeroCoursPere, pere);
    // The son's place is an offset within a placed father; an unplaced father
    // carries its sons at its own place.
    return EstPlace(pere.Etat) ? ACours.Place + pere.Place : pere.Place;
}

uint32_t TXiCours::PlaceReelle(uint32_t ANumero) const {
    const TypeCours* cours = Contenu(ANumero);
    return cours ? PlaceReelleDeCours(*cours) : 0;
}

void TXiCours::GetNumerosCoursFils(uint32_t ANumeroPere, TCardinalDynArray& ANumeros) {
    TypeCours cle;
    cle.StatutCours = TypeStatutCours::EnseignementNormal;
    cle.Parente = TypeParenteCours::CoursFils;
    cle.NumeroCoursPere = ANumeroPere;
    NumerosSurChamp(FIndexStatutParente, cle, 3, ANumeros);
}

void TXiCours::GetNumerosCoursFreres(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    const TypeCours* cours = Contenu(ANumero);
    if (cours && cours->Parente == TypeParenteCours::CoursFils) {
        TCardinalDynArray fils;
        GetNumerosCoursFils(cours->NumeroCoursPere, fils);
        numeros.assign(fils.begin(), fils.end());
        numeros.push_back(ANumero);
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    }
    ANumeros = VersTableau(numeros);
}

void TXiCours::LireCoursPere(uint32_t ANumero, TypeCours& ACours) const {
    TypeCours cours;
    LireArticle(ANumero, cours);
    LireArticle(cours.NumeroCoursPere, ACours);
}

TypeEtatCours TXiCours::GetEtat(uint32_t ANumero) const {
    const TypeCours* cours = Contenu(ANumero);
    // Each step climbs to a father. A chain without a loop visits each course
    // once at most, so a son still found after as many steps as there are
    // courses sits on a loop of fathers, where no course gives a state.
    for (uint32_t pas = 0; cours && pas <= NombreArticles(); ++pas) {
        if (cours->Parente != TypeParenteCours::CoursFils)
            return cours->Etat;
        cours = Contenu(cours->NumeroCoursPere);
    }
    return TypeEtatCours::EnEchec;
}

void TXiCours::GetNumerosFreresSuperposes(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    const TypeCours* cours = Contenu(ANumero);
    if (cours && cours->Parente == TypeParenteCours::CoursFils && cours->Duree != 0) {
        // Half-open spans in 64 bits, so that nothing wraps at either end of
        // the grid; a course of no duration holds no place and meets nothing.
        const uint64_t debut = cours->Place;
        const uint64_t fin = debut + cours->Duree;
        const TypeGenrePeriode periode = cours->Periode;
        TCardinalDynArray fils;
        GetNumerosCoursFils(cours->NumeroCoursPere, fils);
        for (uint32_t n : fils) {
            const TypeCours* frere = Contenu(n);
            if (n == ANumero || !frere || frere->Duree == 0)
                continue;
            const uint64_t debutFrere = frere->Place;
            const uint64_t finFrere = debutFrere + frere->Duree;
            if (debutFrere < fin && debut < finFrere && PeriodesSeRencontrent(periode, frere->Periode))
                numeros.push_back(n);
        }
    }
    ANumeros = VersTableau(numeros);
}

// --- Getters

void TXiCours::GetPlaceEtDuree(uint32_t ANumero, TypePlaceEtDuree& APlace) const {
    const TypeCours* cours = Contenu(ANumero);
    if (!cours) {
        APlace.Vider();
        return;
    }
    APlace = CreerPlaceEtDuree(PlaceReelleDeCours(*cours), cours->Duree, cours->Periode, cours->DomaineCours);
}

void TXiCours::GetDomaineCours(uint32_t ANumero, TypeDomaine& ADomaine) const {
    const TypeCours* cours = Contenu(ANumero);
    ADomaine = cours ? cours->DomaineCours : TypeDomaine();
}

bool TXiCours::EstCoursPere(uint32_t ANumero) const {
    const TypeCours* cours = Contenu(ANumero);
    return cours && cours->Parente == TypeParenteCours::CoursPere;
}

bool TXiCours::EstCoursFils(uint32_t ANumero) const {
    const TypeCours* cours = Contenu(ANumero);
    return cours && cours->Parente == TypeParenteCours::CoursFils;
}

bool TXiCours::EstCoursDeCoEnseignement(uint32_t ANumero) const {
    const TypeCours* cours = Contenu(ANumero);
    return cours && cours->EstUnCoursDeCoEnseignement();
}

bool TXiCours::EstAppelFait(uint32_t ANumero, int32_t ASemaine) const {
    const TypeCours* cours = Contenu(ANumero);
    return cours && SemaineDans(cours->DomaineAppel, ASemaine);
}

void TXiCours::GetDomaineAppel(uint32_t ANumero, TypeDomaine& ADomaine) const {
    const TypeCours* cours = Contenu(ANumero);
    ADomaine = cours ? cours->DomaineAppel : TypeDomaine();
}

bool TXiCours::EstPlaceSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const {
    const TypeCours* cours = Contenu(ANumero);
    if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal || !EstPlace(cours->Etat) ||
        cours->Parente == TypeParenteCours::CoursPere)
        return false;
    return ADomaine <= cours->DomaineCours;
}

// --- Identifiers

bool TXiCours::EstPremierDeSonIdentifiant(uint32_t ANumero) {
    TypeCours cours;
    LireArticle(ANumero, cours);
    bool trouve = false;
    const uint32_t rang = FIndexIdentifiantCours->Rechercher(cours, 0, trouve);
    const TypeCours* premier = Contenu(FIndexIdentifiantCours->NumeroParRang(rang));
    return premier && premier->IdentifiantCours == cours.IdentifiantCours;
}

// --- Writes

void TXiCours::SetEstExtraitTous(bool AValeur) {
    std::vector<uint32_t> aChanger;
    for (uint32_t n : EnumererNumeros())
        if (Contenu(n)->EstExtrait != AValeur)
            aChanger.push_back(n);
    TypeCours cours;
    for (uint32_t n : aChanger) {
        LireArticle(n, cours);
        cours.EstExtrait = AValeur;
        ModifierArticle(n, &cours);
    }
}

void TXiCours::ChampsModifies(const TypeCours& ANouveau, const TypeCours& AAncien, TypeChampsModifiesCours& AChamps) {
    const TypeCours& n = ANouveau;
    const TypeCours& a = AAncien;
    AChamps = TypeChampsModifiesCours();
    const bool differences[TypeChampsModifiesCours::MarqueMax + 1] = {
        Differe(n.Ident, a.Ident),
        Differe(n.StatutCours, a.StatutCours),
        Differe(n.ChoixSemaine, a.ChoixSemaine),
        n.DomaineCours != a.DomaineCours, // weeks 1 to 52
        n.DomainePotentiel != a.DomainePotentiel,
        Differe(n.Place, a.Place),
        Differe(n.Duree, a.Duree),
        Differe(n.NumeroLibelle, a.NumeroLibelle),
        Differe(n.Etat, a.Etat),
        Differe(n.Periode, a.Periode),
        Differe(n.RaisonEchec, a.RaisonEchec),
        Differe(n.ModeRepartition, a.ModeRepartition),
        Differe(n.ModeRepartitionReel, a.ModeRepartitionReel),
        Differe(n.Parente, a.Parente),
        Differe(n.IdentifiantCours, a.IdentifiantCours),
        Differe(n.ModaliteDElection, a.ModaliteDElection),
        Differe(n.AvecInterClasse, a.AvecInterClasse),
        Differe(n.InfosCours, a.InfosCours),
        Differe(n.DerniereModif, a.DerniereModif),
        Differe(n.Fractionnable, a.Fractionnable),
        Differe(n.NumeroMatiere, a.NumeroMatiere),
        false, // mark 21 is never set
        Differe(n.NumeroSite, a.NumeroSite),
        Differe(n.NumeroPonderation, a.NumeroPonderation),
        Differe(n.NumeroAlternance, a.NumeroAlternance),
        Differe(n.NumeroModalite, a.NumeroModalite),
        Differe(n.NumeroCalendrier, a.NumeroCalendrier),
        Differe(n.CoursFilsVolatiles, a.CoursFilsVolatiles),
        Differe(n.StatusExportationKorvane, a.StatusExportationKorvane),
        Differe(n.CoEnseignement, a.CoEnseignement),
        Differe(n.PersonnaliseForce, a.PersonnaliseForce),
        Differe(n.ImpressionMonoBloc, a.ImpressionMonoBloc),
        Differe(n.ImpressionSeancesProfs, a.ImpressionSeancesProfs),
        Differe(n.VerrouJaune, a.VerrouJaune),
    };
    for (int32_t m = 0; m <= TypeChampsModifiesCours::MarqueMax; ++m)
        if (differences[m])
            AChamps.Ajouter(m);
}

// --- New records

void TXiCours::InitialiserArticleVide(TypeCours& AArticle) {
    TXiCours_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroLibelle = 0;
    AArticle.NumeroMatiere = FXiMatiere->GetNumeroMatiereParDefaut();
    AArticle.NumeroSite = 0;
    AArticle.NumeroPonderation = FXiPonderation->NumeroPonderationParDefaut();
    AArticle.NumeroAlternance = FXiAlternance->GetNumeroParOrigine(OCA_Vide);
    AArticle.NumeroModalite = FXiModalite->NumeroModaliteCoursGeneral();
    AArticle.NumeroCalendrier = 0;
    AArticle.StatusExportationKorvane = SKv_ExporterNotation;
    AArticle.StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
    AArticle.CoEnseignement = false;
    AArticle.PersonnaliseForce = false;
    AArticle.ImpressionMonoBloc = 0;
    AArticle.ImpressionSeancesProfs = TISP_Aucun;
}

} // namespace vsm

#include "model/queries/Requetes_Previsionnels.h"

#include "core/containers/EnsembleCardinal.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_CoursPrevisionnel.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationClassePrevMEF.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationServicePrevisionnelMatiereMEF.h"
#include "model/tables/TableAmb_RelationStructureMatiereMEF.h"
#include "model/tables/TableAmb_RelationStructureServiceClassePrev.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "model/tables/TableAmb_StructureClassePrev.h"
#include "model/tables/TableAmb_StructurePRV.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray VersTableau(const std::vector<uint32_t>& AValeurs) {
    return TCardinalDynArray(std::span<const uint32_t>(AValeurs));
}

TCardinalDynArray VersTableau(const std::set<uint32_t>& AValeurs) {
    return VersTableau(std::vector<uint32_t>(AValeurs.begin(), AValeurs.end()));
}

// The positions 0 .. AHaut of an array, no further than its end.
int32_t NombreJusquA(std::size_t ATaille, int32_t AHaut) {
    return int32_t(std::clamp<int64_t>(int64_t(AHaut) + 1, 0, int64_t(ATaille)));
}

TypeDuree DureeDeGenre(const TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenre) {
    switch (AGenre) {
    case gdpClasse:
        return AService.DureeClasse;
    case gdpDedoublee:
        return AService.DureeDedoublee;
    case gdpReduite:
        return AService.DureeReduite;
    }
    return TypeDuree();
}

TypeDuree DureeDeGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
    switch (AGenre) {
    case gdpClasse:
        return ARelation.DureeClasseEtablissement;
    case gdpDedoublee:
        return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite:
        return ARelation.DureeReduiteEtablissement;
    }
    return TypeDuree();
}

TypeCompositionCoursPrev Composition(uint32_t ANombre, TypeDuree ADuree, bool ADedoublement) {
    TypeCompositionCoursPrev c;
    c.NombreCours = ANombre;
    c.DureeCours = ADuree;
    c.Quinzaine = false;
    c.Dedoublement = ADedoublement;
    return c;
}

} // namespace

TRequetesPrevisionnels::TRequetesPrevisionnels(
    TBaseXi* ABase, TXiCoursPrevisionnel* AXiCoursPrevisionnel, TXiPonderation* AXiPonderation,
    TXiServicePrevisionnel* AXiServicePrevisionnel, TXiProfesseurPrevisionnel* AXiProfesseurPrevisionnel,
    TXiRelationProfesseurPrevisionnel* AXiRelationProfesseurPrevisionnel,
    TXiAlignementMatierePrevisionnel* AXiAlignementMatierePrevisionnel, TXiClassePrev* AXiClassePrev,
    TXiRelationClassePrevMEF* AXiRelationClassePrevMEF,
    TXiRelationServicePrevisionnelMatiereMEF* AXiRelationServicePrevisionnelMatiereMEF,
    TXiRelationMatiereMEF* AXiRelationMatiereMEF, TXiMEF* AXiMEF, TXiStructurePRV* AXiStructurePRV,
    TXiDiscipline* AXiDiscipline, TXiProfesseur* AXiProfesseur, TXiMatiere* AXiMatiere,
    TXiStructureClassePrev* AXiStructureClassePrev,
    TXiRelationStructureServiceClassePrev* AXiRelationStructureServiceClassePrev,
    TXiAlignementPrevisionnel* AXiAlignementPrevisionnel,
    TXiRelationStructureMatiereMEF* AXiRelationStructureMatiereMEF, TParametresGrille* AParametresGrille)
    : TRequetesXi(ABase), FXiCoursPrevisionnel(AXiCoursPrevisionnel), FXiPonderation(AXiPonderation),
      FXiServicePrevisionnel(AXiServicePrevisionnel), FXiProfesseurPrevisionnel(AXiProfesseurPrevisionnel),
      FXiRelationProfesseurPrevisionnel(AXiRelationProfesseurPrevisionnel),
      FXiAlignementMatierePrevisionnel(AXiAlignementMatierePrevisionnel), FXiClassePrev(AXiClassePrev),
      FXiRelationClassePrevMEF(AXiRelationClassePrevMEF),
      FXiRelationServicePrevisionnelMatiereMEF(AXiRelationServicePrevisionnelMatiereMEF),
      FXiRelationMatiereMEF(AXiRelationMatiereMEF), FXiMEF(AXiMEF), FXiStructurePRV(AXiStructurePRV),
      FXiDiscipline(AXiDiscipline), FXiProfesseur(AXiProfesseur), FXiMatiere(AXiMatiere),
      FXiStructureClassePrev(AXiStructureClassePrev),
      FXiRelationStructureServiceClassePrev(AXiRelationStructureServiceClassePrev),
      FXiAlignementPrevisionnel(AXiAlignementPrevisionnel),
      FXiRelationStructureMatiereMEF(AXiRelationStructureMatiereMEF), FParametresGrille(AParametresGrille) {}

// ---------------------------------------------------------------------------
// Durations

void TRequetesPrevisionnels::GetDureeDeCompositions(const TypeCoursPrevisionnel& ACours, bool APondere,
                                                    TypeDuree& ADuree) const {
    TypeDuree total;
    for (int32_t i = 0; i < ACours.ListeCompositions.Count(); ++i) {
        const TypeCompositionCoursPrev c = ACours.ListeCompositions[i];
        if (c.NombreCours == 0)
            continue;
        TypeDuree d = c.DureeCours * double(c.NombreCours);
        if (c.Quinzaine)
            d = d / 2.0;
        if (c.Dedoublement)
            d = d * 2.0;
        total = total + d;
    }
    if (APondere)
        // A missing weighting leaves the total as it is.
        FXiPonderation->DureePonderee(total, FXiCoursPrevisionnel->GetNumeroPonderation(ACours), total);
    ADuree = total;
}

void TRequetesPrevisionnels::GetDureeCoursPrevisionnel(uint32_t ANumeroCoursPrev, bool APondere,
                                                       TypeDuree& ADuree) const {
    TypeCoursPrevisionnel cours;
    if (!FXiCoursPrevisionnel->LireArticleSiExiste(ANumeroCoursPrev, cours)) {
        ADuree = TypeDuree();
        return;
    }
    GetDureeDeCompositions(cours, APondere, ADuree);
}

void TRequetesPrevisionnels::DecomposerDuree(TypeDuree ADuree, bool ADedoublement,
                                             TypeListeCompositionCoursPrev& AListe) const {
    AListe.Clear();
    if (!(ADuree > 0.0))
        return;
    const TypeDuree s = FParametresGrille->DureeSequence();
    // Without a sequence length there is nothing to split by.
    if (!(s > 0.0) || ADuree < s * 2.0) {
        AListe.Append(Composition(1, ADuree, ADedoublement));
        return;
    }
    const TypeDuree s2 = s * 2.0;
    struct TLigne {
        double Borne;
        uint32_t NombreS, NombreS2;
        double Utilise;
    };
    // Bound (in sequences), sessions of one and of two sequences, sequences used.
    static constexpr TLigne cLignes[] = {{3, 1, 0, 1}, {4, 2, 0, 2}, {5, 3, 0, 3},
                                         {6, 2, 1, 4}, {7, 3, 1, 5}, {8, 2, 2, 6}};
    for (const TLigne& l : cLignes) {
        if (!(ADuree < s * l.Borne))
            continue;
        AListe.Append(Composition(l.NombreS, s, ADedoublement));
        if (l.NombreS2 != 0)
            AListe.Append(Composition(l.NombreS2, s2, ADedoublement));
        const TypeDuree reste = ADuree - s * l.Utilise;
        if (reste > 0.0) {
            TypeCompositionCoursPrev premiere = AListe[0];
            if (reste == premiere.DureeCours) {
                ++premiere.NombreCours;
                AListe.SetValChecked(0, premiere);
            } else {
                AListe.Append(Composition(1, reste, ADedoublement));
            }
        }
        return;
    }
    const TypeDuree s3 = s * 3.0;
    const int32_t n = TypeDuree::Div(ADuree, s3);
    AListe.Append(Composition(uint32_t(n), s3, ADedoublement));
    const TypeDuree reste = ADuree - s3 * double(n);
    if (reste > 0.0)
        AListe.Append(Composition(1, reste, ADedoublement));
}

// ---------------------------------------------------------------------------
// Disciplines, classes, levels and teachers

uint32_t TRequetesPrevisionnels::GetDisciplinePrevisionnelle(uint32_t ANumeroProfesseur,
                                                             uint32_t ANumeroAlignementMatiere) const {
    uint32_t discipline = 0;
    TypeProfesseur professeur;
    if (FXiProfesseur->LireArticleSiExiste(ANumeroProfesseur, professeur)) {
        discipline = professeur.NumeroDiscipline;
    } else {
        bool premier = true;
        for (const uint32_t s : FXiServicePrevisionnel->ListerParAlignementMatiere(ANumeroAlignementMatiere)) {
            TypeServicePrevisionnel service;
            FXiServicePrevisionnel->LireArticleSiExiste(s, service);
            TypeMatiere matiere;
            FXiMatiere->LireArticleSiExiste(service.NumeroMatiere, matiere);
            if (premier) {
                discipline = matiere.NumeroDiscipline;
                premier = false;
            } else if (matiere.NumeroDiscipline != discipline) {
                discipline = 0;
                break;
            }
        }
    }
    return FXiDiscipline->ExisteArticle(discipline) ? discipline : 0;
}

void TRequetesPrevisionnels::GetClassesPrevDeLAlignementMatiere(uint32_t ANumeroAlignementMatiere,
                                                                TCardinalDynArray& AClasses) const {
    std::vector<uint32_t> classes;
    for (const uint32_t s : FXiServicePrevisionnel->ListerParAlignementMatiere(ANumeroAlignementMatiere)) {
        TypeServicePrevisionnel service;
        if (!FXiServicePrevisionnel->LireArticleSiExiste(s, service))
            continue;
        if (std::find(classes.begin(), classes.end(), service.NumeroClassePrev) == classes.end())
            classes.push_back(service.NumeroClassePrev);
    }
    AClasses = VersTableau(classes);
}

void TRequetesPrevisionnels::GetClassesPrevDuProfesseurPrev(uint32_t ANumeroProfesseurPrev,
                                                            TCardinalDynArray& AClasses) const {
    AClasses = TCardinalDynArray();
    TypeProfesseurPrevisionnel professeur;
    if (!FXiProfesseurPrevisionnel->LireArticleSiExiste(ANumeroProfesseurPrev, professeur))
        return;
    if (professeur.NumeroAlignementMatiere != 0) {
        GetClassesPrevDeLAlignementMatiere(professeur.NumeroAlignementMatiere, AClasses);
        return;
    }
    // Every entry below, at any depth: those with an alignment bring its classes.
    std::set<uint32_t> classes;
    for (const uint32_t fils : FXiRelationProfesseurPrevisionnel->GetDescendants(ANumeroProfesseurPrev).GetItems()) {
        TypeProfesseurPrevisionnel rattache;
        if (!FXiProfesseurPrevisionnel->LireArticleSiExiste(fils, rattache) || rattache.NumeroAlignementMatiere == 0)
            continue;
        TCardinalDynArray deFils;
        GetClassesPrevDeLAlignementMatiere(rattache.NumeroAlignementMatiere, deFils);
        classes.insert(deFils.begin(), deFils.end());
    }
    AClasses = VersTableau(classes);
}

void TRequetesPrevisionnels::GetNiveauxDuProfesseurPrev(uint32_t ANumeroProfesseurPrev,
                                                        TCardinalDynArray& ANiveaux) const {
    TCardinalDynArray classes;
    GetClassesPrevDuProfesseurPrev(ANumeroProfesseurPrev, classes);
    std::set<uint32_t> niveaux;
    for (const uint32_t c : classes) {
        TypeClassePrev classe;
        FXiClassePrev->LireArticle(c, classe);
        if (classe.NumeroNiveau != 0)
            niveaux.insert(classe.NumeroNiveau);
    }
    ANiveaux = VersTableau(niveaux);
}

bool TRequetesPrevisionnels::EstNiveauDesProfesseursRattaches(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroNiveau) const {
    for (const uint32_t p : FXiRelationProfesseurPrevisionnel->GetNumerosParProfSouhaite(ANumeroProfesseur, true)) {
        TypeProfesseurPrevisionnel professeur;
        if (!FXiProfesseurPrevisionnel->LireArticleSiExiste(p, professeur) || professeur.NumeroAlignementMatiere == 0)
            continue;
        TCardinalDynArray niveaux;
        GetNiveauxDuProfesseurPrev(p, niveaux);
        if (std::find(niveaux.begin(), niveaux.end(), ANumeroNiveau) != niveaux.end())
            return true;
    }
    return false;
}

uint32_t TRequetesPrevisionnels::GetNiveauDeLAlignement(uint32_t ANumeroAlignementPrev) const {
    const TCardinalDynArray services = FXiServicePrevisionnel->ListerParAlignementPrev(ANumeroAlignementPrev);
    if (services.empty())
        return 0;
    bool trouve = false;
    uint32_t niveau = 0;
    for (const uint32_t s : services) {
        TypeServicePrevisionnel service;
        TypeClassePrev classe;
        if (!FXiServicePrevisionnel->LireArticleSiExiste(s, service) ||
            !FXiClassePrev->LireArticleSiExiste(service.NumeroClassePrev, classe))
            continue;
        if (!trouve) {
            niveau = classe.NumeroNiveau;
            trouve = true;
        } else if (classe.NumeroNiveau != niveau) {
            return 0;
        }
    }
    return trouve ? niveau : 0xFFFFFFFFu;
}

void TRequetesPrevisionnels::GetProfesseursPrevDuCours(uint32_t ANumeroCoursPrev,
                                                       TCardinalDynArray& AProfesseurs) const {
    std::set<uint32_t> professeurs;
    TypeCoursPrevisionnel cours;
    if (FXiCoursPrevisionnel->LireArticleSiExiste(ANumeroCoursPrev, cours) && cours.NumeroAlignementPrev != 0)
        for (const uint32_t am :
             FXiAlignementMatierePrevisionnel->ListerParAlignementPrev(cours.NumeroAlignementPrev)) {
            const TCardinalDynArray deAm = FXiProfesseurPrevisionnel->GetNumerosParAlignementMatiere(am);
            professeurs.insert(deAm.begin(), deAm.end());
        }
    AProfesseurs = VersTableau(professeurs);
}

uint32_t TRequetesPrevisionnels::GetCoursPrevDeLAlignementMatiere(uint32_t ANumeroAlignementMatiere) const {
    TypeAlignementMatierePrevisionnel alignement;
    FXiAlignementMatierePrevisionnel->LireArticle(ANumeroAlignementMatiere, alignement);
    return FXiCoursPrevisionnel->GetNumeroParAlignement(alignement.NumeroAlignementPrev);
}

uint32_t TRequetesPrevisionnels::GetCoursPrevDuService(uint32_t ANumeroServicePrev) const {
    TypeServicePrevisionnel service;
    FXiServicePrevisionnel->LireArticle(ANumeroServicePrev, service);
    if (service.NumeroAlignementMatiere != 0)
        return GetCoursPrevDeLAlignementMatiere(service.NumeroAlignementMatiere);
    return FXiCoursPrevisionnel->GetNumeroParServiceEtAlignement(ANumeroServicePrev, 0);
}

// ---------------------------------------------------------------------------
// Head counts

uint32_t TRequetesPrevisionnels::GetEffectifCalculeDuService(uint32_t ANumeroServicePrev) const {
    TypeServicePrevisionnel service;
    if (!FXiServicePrevisionnel->LireArticleSiExiste(ANumeroServicePrev, service))
        return 0;
    std::set<uint32_t> mefs;
    for (const uint32_t r : FXiRelationServicePrevisionnelMatiereMEF->GetNumerosParServicePrev(ANumeroServicePrev)) {
        TypeRelationServicePrevisionnelMatiereMEF lien;
        FXiRelationServicePrevisionnelMatiereMEF->LireArticleSiExiste(r, lien);
        TypeRelationMatiereMEF relation;
        FXiRelationMatiereMEF->LireArticleSiExiste(lien.NumeroRelationMatiereMEF, relation);
        TypeMEF mef;
        // A formation that is gone, or whose head count the row no longer
        // matches, leaves the count unknown.
        if (!FXiMEF->LireArticleSiExiste(relation.NumeroMEF, mef) || mef.EffectifMEF != relation.Effectif)
            return 0;
        mefs.insert(relation.NumeroMEF);
    }
    uint32_t effectif = 0;
    for (const uint32_t mef : mefs)
        effectif += FXiRelationClassePrevMEF->GetEffectif(service.NumeroClassePrev, mef);
    return effectif;
}

bool TRequetesPrevisionnels::EstEffectifDuServiceCoherent(uint32_t ANumeroServicePrev) const {
    TypeServicePrevisionnel service;
    if (!FXiServicePrevisionnel->LireArticleSiExiste(ANumeroServicePrev, service))
        return false;
    return service.Effectif == GetEffectifCalculeDuService(FXiServicePrevisionnel->GetRacine(ANumeroServicePrev));
}

void TRequetesPrevisionnels::GetServicesCoherentsDeClassePrev(uint32_t ANumeroClassePrev,
                                                              TypeEnsembleCardinal& AServices) const {
    AServices = TypeEnsembleCardinal();
    for (const uint32_t s : FXiServicePrevisionnel->ListerParClassePrev(ANumeroClassePrev))
        if (EstEffectifDuServiceCoherent(s))
            AServices.Add(s);
}

void TRequetesPrevisionnels::GetServicesPeresDeClasseEntiere(uint32_t ANumeroClassePrev,
                                                             TypeEnsembleCardinal& AServices) const {
    AServices = TypeEnsembleCardinal();
    const uint32_t total = FXiRelationClassePrevMEF->GetEffectifTotal(ANumeroClassePrev);
    for (const uint32_t s : FXiServicePrevisionnel->ListerParClassePrev(ANumeroClassePrev)) {
        TypeServicePrevisionnel service;
        if (FXiServicePrevisionnel->LireArticleSiExiste(s, service) && service.EstPere && service.Effectif == total)
            AServices.Add(s);
    }
}

// ---------------------------------------------------------------------------
// Structures

bool TRequetesPrevisionnels::ChercherStructurePRV(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                                  uint32_t& AStructure) const {
    AStructure = 0;
    TypeRelationMatiereMEF relation;
    TypeMEF mef;
    if (!FXiRelationMatiereMEF->LireArticleSiExiste(ANumeroRelationMatiereMEF, relation) ||
        !FXiMEF->LireArticleSiExiste(relation.NumeroMEF, mef))
        return false;
    uint32_t matiere = 0, sousMatiere = 0;
    FXiRelationMatiereMEF->GetMatieres(ANumeroRelationMatiereMEF, matiere, sousMatiere);
    AStructure = FXiStructurePRV->GetNumeroParCaracteristiques(
        mef.NumeroNiveau, matiere, relation.ModaliteDElection, sousMatiere, relation.NumeroDiscipline, AGenreDuree,
        DureeDeGenre(relation, AGenreDuree), relation.NumeroPonderation);
    return FXiStructurePRV->ExisteArticle(AStructure);
}

bool TRequetesPrevisionnels::SontServicesCompatibles(std::span<const uint32_t> AServices, int32_t AHaut,
                                                     TypeGenreDureePrev AGenreDuree) const {
    const int32_t nombre = NombreJusquA(AServices.size(), AHaut);
    if (nombre == 0)
        return false;
    TypeServicePrevisionnel premier;
    TypeClassePrev classePremier;
    if (!FXiServicePrevisionnel->LireArticleSiExiste(AServices[0], premier) ||
        !FXiClassePrev->LireArticleSiExiste(premier.NumeroClassePrev, classePremier))
        return false;
    for (int32_t i = 1; i < nombre; ++i) {
        TypeServicePrevisionnel service;
        TypeClassePrev classe;
        if (!FXiServicePrevisionnel->LireArticleSiExiste(AServices[std::size_t(i)], service) ||
            !FXiClassePrev->LireArticleSiExiste(service.NumeroClassePrev, classe))
            return false;
        if (classe.NumeroNiveau != classePremier.NumeroNiveau ||
            DureeDeGenre(service, AGenreDuree) != DureeDeGenre(premier, AGenreDuree) ||
            service.NumeroMatiere != premier.NumeroMatiere || service.NumeroPonderation != premier.NumeroPonderation ||
            service.ModaliteDElection != premier.ModaliteDElection)
            return false;
    }
    return true;
}

bool TRequetesPrevisionnels::SontStructuresCompatibles(uint32_t AStructure1, uint32_t AStructure2) const {
    TypeStructureClassePrev s1, s2;
    if (!FXiStructureClassePrev->LireArticleSiExiste(AStructure1, s1) ||
        !FXiStructureClassePrev->LireArticleSiExiste(AStructure2, s2))
        return false;
    if (s1.NumeroDiscipline != s2.NumeroDiscipline || s1.GenreDuree != s2.GenreDuree)
        return false;
    std::set<uint32_t> services;
    for (const uint32_t s : FXiRelationStructureServiceClassePrev->GetServicesDeStructure(AStructure1))
        services.insert(s);
    for (const uint32_t s : FXiRelationStructureServiceClassePrev->GetServicesDeStructure(AStructure2))
        services.insert(s);
    const std::vector<uint32_t> liste(services.begin(), services.end());
    return SontServicesCompatibles(liste, int32_t(liste.size()) - 1, s1.GenreDuree);
}

bool TRequetesPrevisionnels::SontStructuresFusionnables(std::span<const uint32_t> AStructures, int32_t AHaut) const {
    const int32_t nombre = NombreJusquA(AStructures.size(), AHaut);
    if (nombre < 2)
        return false;
    for (int32_t i = 1; i < nombre; ++i)
        if (!SontStructuresCompatibles(AStructures[0], AStructures[std::size_t(i)]))
            return false;
    return true;
}

bool TRequetesPrevisionnels::StructureAPlusieursServices(uint32_t AStructure) const {
    return FXiRelationStructureServiceClassePrev->GetServicesDeStructure(AStructure).size() > 1;
}

// ---------------------------------------------------------------------------
// Alignments

TColor TRequetesPrevisionnels::GetCouleurLibrePourNiveau(uint32_t ANumeroNiveau) const {
    std::array<uint32_t, cPaletteAlignements.size()> comptes{};
    for (const uint32_t a : FXiAlignementPrevisionnel->Numeros()) {
        TypeAlignementPrevisionnel alignement;
        if (!FXiAlignementPrevisionnel->LireArticleSiExiste(a, alignement) ||
            GetNiveauDeLAlignement(a) != ANumeroNiveau)
            continue;
        const auto it = std::find(cPaletteAlignements.begin(), cPaletteAlignements.end(), alignement.Couleur);
        if (it != cPaletteAlignements.end())
            ++comptes[std::size_t(it - cPaletteAlignements.begin())];
    }
    const auto moins = std::min_element(comptes.begin(), comptes.end());
    return cPaletteAlignements[std::size_t(moins - comptes.begin())];
}

uint32_t TRequetesPrevisionnels::GetMatiereCommune(std::span<const uint32_t> AAlignements, int32_t AHaut) const {
    const uint32_t parDefaut = FXiMatiere->GetNumeroMatiereParDefaut();
    const int32_t nombre = NombreJusquA(AAlignements.size(), AHaut);
    bool trouve = false;
    uint32_t matiere = 0;
    for (int32_t i = 0; i < nombre; ++i) {
        TypeAlignementPrevisionnel alignement;
        if (!FXiAlignementPrevisionnel->LireArticleSiExiste(AAlignements[std::size_t(i)], alignement))
            continue;
        if (!trouve) {
            matiere = alignement.NumeroMatiere;
            trouve = true;
        } else if (alignement.NumeroMatiere != matiere) {
            return parDefaut;
        }
    }
    return trouve ? matiere : parDefaut;
}

} // namespace vsm

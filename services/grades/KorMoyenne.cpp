#include "services/grades/KorMoyenne.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"
#include "services/grades/KorMoyenne2.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorRelationDevoirService.h"
#include "services/grades/KorZentil.h"

#include <algorithm>
#include <optional>

namespace vsm {

using namespace vsm::traitements;

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

using IService = IServiceRelationPeriodeNotationService;

TXiService& Services() { return Base().Xi<TXiService>(); }
TXiRelationPeriodeNotationService& Relations() { return Base().Xi<TXiRelationPeriodeNotationService>(); }
const TRequetesServiceNotation& RequetesService() { return Base().Requetes<TRequetesServiceNotation>(); }
uint32_t ServiceCourant() { return Courant(Services()); }
uint32_t RelationCourante() { return Courant(Relations()); }

// The relation of (period, service); a part service reads its group service's.
const TypeRelationPeriodeNotationService* Relation(uint32_t APeriode, uint32_t AService) {
    TXiRelationPeriodeNotationService& relations = Relations();
    const uint32_t n = relations.ChercherRelationService(APeriode, AService);
    return n ? relations.Contenu(n) : nullptr;
}

// The period of the calculation period's relations; none for every
// assessment or without a period.
std::optional<uint32_t> PeriodeDeCalcul() {
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    if (calcul.ChoixNotation == TypeChoixNotation::TousLesDevoirs || calcul.NumeroPeriodeNotation == 0)
        return std::nullopt;
    return calcul.NumeroPeriodeNotation;
}

const TypeRelationPeriodeNotationService* RelationCalcul(uint32_t AService) {
    const std::optional<uint32_t> periode = PeriodeDeCalcul();
    return periode ? Relation(*periode, AService) : nullptr;
}

// The official periods of a grading kind, ascending.
std::vector<uint32_t> PeriodesDuGenre(TypeGenreNotation AGenre) {
    const TXiPeriodeNotation& periodes = Base().Xi<TXiPeriodeNotation>();
    int premiere = -1, derniere = -1;
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        premiere = pnTrimestre1, derniere = pnTrimestre3;
        break;
    case TypeGenreNotation::Semestrielle:
        premiere = pnSemestre1, derniere = pnSemestre2;
        break;
    case TypeGenreNotation::Annuelle:
        premiere = derniere = pnAnnuelle;
        break;
    default:
        return {};
    }
    std::vector<uint32_t> resultat;
    for (int k = premiere; k <= derniere; ++k)
        if (const uint32_t p = periodes.GetNumeroPeriodeOfficielle(TypeGenrePeriodeNotation(k)); p != 0)
            resultat.push_back(p);
    return resultat;
}

TypeGenreNotation GenreDeLaClasse(uint32_t AClasse) {
    const TypeClasse* c = AClasse ? Base().Xi<TXiClasse>().Contenu(AClasse) : nullptr;
    return c ? c->GenreNotation : TypeGenreNotation::Aucun;
}

// The periods whose relations CoefficientCommunDuService and
// ModesMoyenneParSousMatiere compare for a service of the class.
std::vector<uint32_t> PeriodesComparees(uint32_t AClasse) {
    if (PeriodeNotationCalcul().ChoixNotation == TypeChoixNotation::AnneeComplete)
        return PeriodesDuGenre(GenreDeLaClasse(AClasse));
    const std::optional<uint32_t> periode = PeriodeDeCalcul();
    return periode ? std::vector<uint32_t>{*periode} : std::vector<uint32_t>{};
}

// The services examined for a service: its child services when it has no
// class, else itself.
std::vector<uint32_t> ServicesExamines(uint32_t AService) {
    const TypeService* s = Services().Contenu(AService);
    if (!s)
        return {};
    if (s->NumeroClasse != 0)
        return {AService};
    TCardinalDynArray fils;
    Services().GetNumerosServicesParties(AService, fils);
    return {fils.begin(), fils.end()};
}

template <class F>
void PourChaqueRelationComparee(uint32_t AService, F AFaire) {
    for (uint32_t s : ServicesExamines(AService)) {
        const TypeService* service = Services().Contenu(s);
        for (uint32_t p : PeriodesComparees(service->NumeroClasse))
            if (const TypeRelationPeriodeNotationService* r = Relation(p, s))
                AFaire(*r);
    }
}

bool MoyenneParSousMatiere(uint32_t AService, int AProfondeur) {
    TXiService& services = Services();
    const TypeService* s = services.Contenu(AService);
    if (!s || AProfondeur > 8)
        return false;
    if (s->NumeroClasse == 0 && s->GenreService != GS_Matiere) {
        TCardinalDynArray fils;
        services.GetNumerosServicesFils(AService, fils);
        for (uint32_t f : fils)
            if (f != AService && MoyenneParSousMatiere(f, AProfondeur + 1))
                return true;
        return false;
    }
    uint32_t porteur = AService;
    if (const uint32_t rattachement = services.GetNumeroServiceRattachement(AService);
        rattachement != 0 && services.Contenu(rattachement))
        porteur = rattachement;
    else if (s->GenreService == GS_SousMatiere)
        porteur = services.GetNumeroServicePere(AService);
    const TypeRelationPeriodeNotationService* r = RelationCalcul(porteur);
    return r && r->MoyenneParSousMatiere;
}

} // namespace

// --- Facades

bool ModifierMoyenneParSousMatiere(uint32_t ARelation, bool AValeur) {
    return Simple<IService>("ModifierMoyenneParSousMatiere",
                            [&](IService& s) { s.ModifierMoyenneParSousMatiere(ARelation, AValeur); });
}
bool ModifierMoyenneParSousMatiere(bool AValeur) { return ModifierMoyenneParSousMatiere(RelationCourante(), AValeur); }

bool ModifierRefBulletinSurLaClasse(uint32_t ARelation, bool AValeur) {
    return Simple<IService>("ModifierRefBulletinSurLaClasse",
                            [&](IService& s) { s.ModifierRefBulletinSurLaClasse(ARelation, AValeur); });
}
bool ModifierRefBulletinSurLaClasse(bool AValeur) {
    return ModifierRefBulletinSurLaClasse(RelationCourante(), AValeur);
}

bool ModifierAvecBonus(uint32_t ARelation, bool AValeur) {
    return Simple<IService>("ModifierAvecBonus", [&](IService& s) { s.ModifierAvecBonus(ARelation, AValeur); });
}
bool ModifierAvecBonus(bool AValeur) { return ModifierAvecBonus(RelationCourante(), AValeur); }

bool ModifierUniquementNotesSupA10(uint32_t ARelation, bool AValeur) {
    return Simple<IService>("ModifierUniquementNotesSupA10",
                            [&](IService& s) { s.ModifierUniquementNotesSupA10(ARelation, AValeur); });
}
bool ModifierUniquementNotesSupA10(bool AValeur) { return ModifierUniquementNotesSupA10(RelationCourante(), AValeur); }

bool ModifierCoefficientService(uint32_t ARelation, uint16_t AValeur) {
    return Simple<IService>("ModifierCoefficientService",
                            [&](IService& s) { s.ModifierCoefficientService(ARelation, AValeur); });
}
bool ModifierCoefficientService(uint16_t AValeur) { return ModifierCoefficientService(RelationCourante(), AValeur); }

bool ModifierCoefficientNoteHaute(uint32_t ARelation, uint16_t AValeur) {
    return Simple<IService>("ModifierCoefficientNoteHaute",
                            [&](IService& s) { s.ModifierCoefficientNoteHaute(ARelation, AValeur); });
}
bool ModifierCoefficientNoteHaute(uint16_t AValeur) {
    return ModifierCoefficientNoteHaute(RelationCourante(), AValeur);
}

bool ModifierCoefficientNoteBasse(uint32_t ARelation, uint16_t AValeur) {
    return Simple<IService>("ModifierCoefficientNoteBasse",
                            [&](IService& s) { s.ModifierCoefficientNoteBasse(ARelation, AValeur); });
}
bool ModifierCoefficientNoteBasse(uint16_t AValeur) {
    return ModifierCoefficientNoteBasse(RelationCourante(), AValeur);
}

bool ModifierArrondi(uint32_t ARelation, Type_Arrondi::TypeArrondi AValeur) {
    return Simple<IService>("ModifierArrondi", [&](IService& s) { s.ModifierArrondi(ARelation, AValeur); });
}
bool ModifierArrondi(Type_Arrondi::TypeArrondi AValeur) { return ModifierArrondi(RelationCourante(), AValeur); }

bool ModifierArrondiMoyClasseGroupe(uint32_t ARelation, Type_Arrondi::TypeArrondi AValeur) {
    return Simple<IService>("ModifierArrondiMoyClasseGroupe",
                            [&](IService& s) { s.ModifierArrondiMoyClasseGroupe(ARelation, AValeur); });
}
bool ModifierArrondiMoyClasseGroupe(Type_Arrondi::TypeArrondi AValeur) {
    return ModifierArrondiMoyClasseGroupe(RelationCourante(), AValeur);
}

bool ModifierNombreECTS(uint32_t ARelation, int32_t AValeur) {
    return Simple<IService>("ModifierNombreECTS", [&](IService& s) { s.ModifierNombreECTS(ARelation, AValeur); });
}

bool InverserActivitePeriode(uint32_t ARelation) {
    return Simple<IService>("InverserActivitePeriode", [&](IService& s) { s.InverserActivitePeriode(ARelation); });
}

bool ModifierActiviteServiceConnexesPourTableau(const std::vector<uint32_t>& ARelations, bool APeriodeActive) {
    return Tableau<IService>("ModifierActiviteServiceConnexesPourTableau", ARelations,
                             [&](IService& s, const TNumeros& ANumeros, TypeOptionOperationTableau AOption) {
                                 return s.ModifierActiviteServiceConnexesPourTableau(ANumeros, APeriodeActive, AOption);
                             });
}

// --- The options in force

bool PositionnerRelationCalcul(uint32_t AService) {
    const std::optional<uint32_t> periode = PeriodeDeCalcul();
    if (!periode)
        return false;
    TXiRelationPeriodeNotationService& relations = Relations();
    const uint32_t n = relations.ChercherRelationService(*periode, AService);
    return n != 0 && relations.GestionCourant()->Acceder(n);
}

bool PositionnerRelationDevoir(uint32_t AClasse) {
    TBaseXiAmb& base = Base();
    TXiRelationDevoirService& liens = base.Xi<TXiRelationDevoirService>();
    TCurseurSauve sauve(liens);
    if (!ChercherRelationDuDevoirPourClasse(AClasse))
        return false;
    const TypeRelationDevoirService* lien = liens.Contenu(Courant(liens));
    if (!lien)
        return false;
    TXiRelationPeriodeNotationService& relations = Relations();
    const uint32_t n = relations.ChercherRelationService(lien->NumeroPeriodeNotationPrincipale, lien->NumeroService);
    return n != 0 && relations.GestionCourant()->Acceder(n);
}

bool MoyenneParSousMatiereDuService() { return MoyenneParSousMatiereDuServiceNumero(ServiceCourant()); }

bool MoyenneParSousMatiereDuServiceNumero(uint32_t AService) { return MoyenneParSousMatiere(AService, 0); }

bool AvecBonusDuService() {
    const uint32_t service = ServiceCourant();
    const TypeService* s = Services().Contenu(service);
    if (!s || s->GenreService != GS_Matiere || s->IdentServiceRattachement != 0)
        return false;
    const TypeRelationPeriodeNotationService* r = RelationCalcul(service);
    return r && r->AvecBonus;
}

bool RefBulletinSurLaClasseDuService() {
    const TypeRelationPeriodeNotationService* r = RelationCalcul(ServiceCourant());
    return r && r->RefBulletinSurLaClasse;
}

uint16_t CoefficientCommunDuService() {
    std::optional<uint16_t> commun;
    bool differents = false;
    PourChaqueRelationComparee(ServiceCourant(), [&](const TypeRelationPeriodeNotationService& r) {
        if (commun && *commun != r.CoefficientService)
            differents = true;
        commun = r.CoefficientService;
    });
    if (!commun)
        return cCoefficientSansRelation;
    return differents ? cCoefficientsDifferents : *commun;
}

void ModesMoyenneParSousMatiere(bool& AAuMoinsUnActif, bool& AAuMoinsUnInactif) {
    AAuMoinsUnActif = AAuMoinsUnInactif = false;
    PourChaqueRelationComparee(ServiceCourant(), [&](const TypeRelationPeriodeNotationService& r) {
        (r.MoyenneParSousMatiere ? AAuMoinsUnActif : AAuMoinsUnInactif) = true;
    });
}

bool MoyenneParSousMatiereIdentique() {
    TXiService& services = Services();
    uint32_t service = ServiceCourant();
    const TypeService* s = services.Contenu(service);
    if (!s)
        return true;
    if (s->GenreService == GS_SousMatiere)
        service = services.GetNumeroServicePere(service);
    const TypeGenreNotation genre = GenreDeLaClasse(s->NumeroClasse);
    // The relations that exist among the periods must agree.
    auto identiques = [service](const std::vector<uint32_t>& APeriodes) {
        std::optional<bool> valeur;
        for (uint32_t p : APeriodes)
            if (const TypeRelationPeriodeNotationService* r = Relation(p, service)) {
                if (valeur && *valeur != r->MoyenneParSousMatiere)
                    return false;
                valeur = r->MoyenneParSousMatiere;
            }
        return true;
    };
    if (genre != TypeGenreNotation::Semestrielle && !identiques(PeriodesDuGenre(TypeGenreNotation::Trimestrielle)))
        return false;
    if (genre != TypeGenreNotation::Trimestrielle && !identiques(PeriodesDuGenre(TypeGenreNotation::Semestrielle)))
        return false;
    return true;
}

// --- Changes over several periods

void AffecterArrondiAnnuel(uint32_t AService, Type_Arrondi::TypeArrondi AArrondi) {
    TXiService& services = Services();
    uint32_t service = AService;
    if (services.EstServiceDeGroupeDansClasse(AService))
        service = services.GetNumeroServiceDuGroupe(AService);
    if (const uint32_t n = Relations().ChercherParPeriodeEtService(0, service); n != 0)
        ModifierArrondi(n, AArrondi);
}

namespace {

void AffecterCoefficient(uint32_t AService, uint16_t AValeur, uint32_t APremierePeriode, uint8_t AMode) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const TypeService* s = services.Contenu(AService);
    if (!s)
        return;
    if (s->NumeroClasse == 0) {
        for (uint32_t f : ServicesExamines(AService))
            AffecterCoefficient(f, AValeur, APremierePeriode, AMode);
        return;
    }
    const std::vector<uint32_t> periodes =
        AMode == 0 ? std::vector<uint32_t>{APremierePeriode} : PeriodesDuGenre(GenreDeLaClasse(s->NumeroClasse));
    TXiPeriodeNotation& tablePeriodes = base.Xi<TXiPeriodeNotation>();
    for (uint32_t p : periodes) {
        tablePeriodes.GestionCourant()->Acceder(p);
        if (RequetesService().EstNoteClotureePourService(p, AService))
            continue;
        const uint32_t relation = Relations().ChercherRelationService(p, AService);
        if (relation == 0)
            continue;
        if (p == APremierePeriode || AMode == 1 || (AMode == 2 && !ServiceADesDevoirsDansPeriode(p, AService)))
            ModifierCoefficientService(relation, AValeur);
    }
}

} // namespace

void AffecterCoefficientService(uint16_t AValeur, uint32_t APremierePeriode, uint8_t AMode) {
    TBaseXiAmb& base = Base();
    TCurseurSauve sauveServices(base.Xi<TXiService>());
    TCurseurSauve sauvePeriodes(base.Xi<TXiPeriodeNotation>());
    AffecterCoefficient(ServiceCourant(), AValeur, APremierePeriode, AMode);
}

// --- Periods and activity

bool ParcourirRelationsDuService(TRappelParcoursBase ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiRelationPeriodeNotationService& relations = Relations();
    TXiPeriodeNotation& periodes = base.Xi<TXiPeriodeNotation>();
    TCurseurSauve sauveRelations(relations);
    TCurseurSauve sauvePeriodes(periodes);
    TCardinalDynArray numeros;
    relations.ListerRelationsDeService(ServiceCourant(), numeros);
    for (uint32_t n : numeros) {
        const TypeRelationPeriodeNotationService* r = relations.Contenu(n);
        if (!r)
            continue;
        relations.GestionCourant()->Acceder(n);
        periodes.GestionCourant()->Acceder(r->NumeroPeriodeNotation);
        if (ARappel(&base, AData))
            return true;
    }
    return false;
}

namespace {

bool GenreCompatible(uint32_t AService, uint32_t APeriode) {
    TBaseXiAmb& base = Base();
    const TypeService* s = base.Xi<TXiService>().Contenu(AService);
    const TypePeriodeNotation* p = base.Xi<TXiPeriodeNotation>().Contenu(APeriode);
    if (!s || !p)
        return false;
    const TypeGenreNotation k = p->InfosPeriodeNotation.GenreNotation;
    const TRequetesGroupe& groupes = base.Requetes<TRequetesGroupe>();
    const TypeGenreNotation genre =
        s->NumeroGroupe != 0 ? groupes.GetGenreNotationDeGroupe(s->NumeroGroupe) : GenreDeLaClasse(s->NumeroClasse);
    if (genre == k || k == TypeGenreNotation::Aucun)
        return true;
    if (genre != TypeGenreNotation::Multiple || s->NumeroGroupe == 0)
        return false;
    const TParametresAnnee& annee = base.ParametresAnnee();
    return (groupes.GetGenresNotationDesElevesDuGroupe(s->NumeroGroupe, annee.PremiereDate(), annee.DerniereDate()) &
            EnsembleGenreNotation(k)) != 0;
}

bool RelationActive(uint32_t APeriode, uint32_t AService) {
    const TypeRelationPeriodeNotationService* r = Relation(APeriode, AService);
    return r && r->PeriodeActive;
}

} // namespace

bool GenreNotationCompatible() { return GenreCompatible(ServiceCourant(), Courant(Base().Xi<TXiPeriodeNotation>())); }

bool GenreNotationCompatiblePourServices(const TypeEnsembleCardinal& AServices, uint32_t APeriode) {
    for (uint32_t s : AServices.GetItems())
        if (!GenreCompatible(s, APeriode))
            return false;
    return true;
}

bool ActivitePeriodeModifiable() {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const uint32_t service = ServiceCourant();
    const uint32_t periode = Courant(base.Xi<TXiPeriodeNotation>());
    const TypeService* lu = services.Contenu(service);
    if (!lu)
        return false;
    const TypeService s = *lu;
    if (s.GenreService != GS_Matiere && !RelationActive(periode, services.GetNumeroServicePere(service)))
        return false;
    if (RequetesService().EstClotureePourService(periode, service))
        return false;
    {
        TCurseurSauve sauveServices(services);
        TCurseurSauve sauvePeriodes(base.Xi<TXiPeriodeNotation>());
        // A service without class answers through its child services.
        if (ServiceADesDevoirsDansPeriode(periode, service))
            return false;
    }
    if (s.NumeroClasse == 0 && s.NumeroGroupe != 0 && !RelationActive(periode, service)) {
        for (uint32_t f : ServicesExamines(service)) {
            const uint32_t rattachement = services.GetNumeroServiceRattachement(f);
            if (rattachement == 0 || !services.Contenu(rattachement))
                continue;
            const TypeRelationPeriodeNotationService* r = Relation(periode, rattachement);
            if (r && !r->PeriodeActive)
                return false;
        }
    }
    return true;
}

bool ServicesDansPeriode(uint32_t APeriode, std::span<const uint32_t> AServices) {
    const TRequetesServiceNotation& requetes = RequetesService();
    for (uint32_t s : AServices)
        if (!requetes.EstPeriodeDuService(APeriode, s))
            return false;
    return true;
}

bool ServicePeriodeActive(uint32_t APeriode) {
    TXiService& services = Services();
    uint32_t service = ServiceCourant();
    if (!services.Contenu(service))
        return false;
    // A part service answers for its whole group service.
    if (services.EstServiceDeGroupeDansClasse(service))
        service = services.GetNumeroServiceDuGroupe(service);
    if (RequetesService().EstNoteClotureePourService(APeriode, service))
        return false;
    return RelationActive(APeriode, service);
}

bool ServicesActifsEnsemble(uint32_t AAutreService) {
    TBaseXiAmb& base = Base();
    const uint32_t service = ServiceCourant();
    const TypeService* s = base.Xi<TXiService>().Contenu(service);
    if (!s)
        return false;
    std::vector<uint32_t> periodes = PeriodesDuGenre(GenreDeLaClasse(s->NumeroClasse));
    TXiPeriodeNotation& tablePeriodes = base.Xi<TXiPeriodeNotation>();
    for (uint32_t p : tablePeriodes.EnumererNumeros())
        if (const TypePeriodeNotation* article = tablePeriodes.Contenu(p);
            article && !TPeriodeNotation::EstUnePeriodeNotationOfficielle(*article))
            periodes.push_back(p);
    bool lesDeux = false;
    for (uint32_t p : periodes) {
        const bool autreActif = RelationActive(p, AAutreService);
        const bool actif = RelationActive(p, service);
        if (autreActif && !actif)
            return false;
        lesDeux = lesDeux || (autreActif && actif);
    }
    return lesDeux;
}

bool ServiceAvecPeriodeOuverte() {
    const uint32_t service = ServiceCourant();
    const TRequetesServiceNotation& requetes = RequetesService();
    TCardinalDynArray numeros;
    Relations().ListerRelationsDeService(service, numeros);
    for (uint32_t n : numeros)
        if (const TypeRelationPeriodeNotationService* r = Relations().Contenu(n);
            r && !requetes.EstNoteClotureePourService(r->NumeroPeriodeNotation, service) &&
            !requetes.EstAppClotureePourService(r->NumeroPeriodeNotation, service))
            return true;
    return false;
}

// --- Student averages in a service

namespace {

namespace UCN = UtilitairesCalculNote;

constexpr uint16_t cUn = UCN::CoefficientUn;

bool ZentilActif() { return GenreZentil() != SansZentil; }

// The student follows the service at some moment of the calculation period.
bool EleveSuitLeService(uint32_t AEleve, uint32_t AService, uint32_t AClasse) {
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    return RequetesService().EstEleveDuService(AEleve, AService, AClasse, calcul.DateDebutNotation,
                                               calcul.DateFinNotation);
}

// The services of the calculation, ascending.
TypeEnsembleCardinal ServicesDuCalcul(uint32_t AService, bool AAvecServicesRattaches, bool AAvecSousServices) {
    TXiService& services = Services();
    TypeEnsembleCardinal ensemble;
    ensemble.Add(AService);
    auto ajouterSousServices = [&services, &ensemble](uint32_t APere) {
        TCardinalDynArray fils;
        services.GetNumerosServicesFils(APere, fils);
        for (uint32_t f : fils)
            if (const TypeService* s = services.Contenu(f); f != APere && s && s->GenreService == GS_SousMatiere)
                ensemble.Add(f);
    };
    if (AAvecSousServices)
        ajouterSousServices(AService);
    if (AAvecServicesRattaches) {
        TCardinalDynArray rattaches;
        services.GetNumerosServicesRattaches(AService, rattaches);
        for (uint32_t r : rattaches) {
            ensemble.Add(r);
            if (AAvecSousServices)
                ajouterSousServices(r);
        }
    }
    return ensemble;
}

uint16_t Moyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions, uint16_t AHaute, uint16_t ABasse,
                 Type_Arrondi::TypeArrondi AArrondi) {
    return Base().Requetes<TRequetesCalculMoyenne>().CalculerMoyenne(ATableau, AAvecOptions, AHaute, ABasse, AArrondi);
}

void AjouterNotesDUnService(uint32_t AService, uint32_t AClasse, TypeMoyenneSousMatiere& ALigne,
                            bool AOrdreChronologique, TypeEnsembleCardinal& ADejaComptes, TDateTime ADateLimite,
                            int AProfondeur) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const TypeService* s = services.Contenu(AService);
    if (!s || AProfondeur > 8)
        return;
    if (s->NumeroClasse == 0) {
        TCardinalDynArray fils;
        services.GetNumerosServicesFils(AService, fils);
        for (uint32_t f : fils)
            if (f != AService)
                AjouterNotesDUnService(f, AClasse, ALigne, AOrdreChronologique, ADejaComptes, ADateLimite,
                                       AProfondeur + 1);
        return;
    }
    TXiRelationDevoirService& relations = base.Xi<TXiRelationDevoirService>();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    struct TPaire {
        TDateTime Date;
        uint32_t Relation;
    };
    std::vector<TPaire> paires;
    TCardinalDynArray liens;
    relations.ListerRelationsDeService(AService, liens);
    for (uint32_t r : liens) {
        const TypeRelationDevoirService* rel = relations.Contenu(r);
        const TypeDevoir* d = rel ? devoirs.Contenu(rel->NumeroDevoir) : nullptr;
        if (d)
            paires.push_back({d->DateDevoir, r});
    }
    std::stable_sort(paires.begin(), paires.end(), [AOrdreChronologique](const TPaire& A, const TPaire& B) {
        if (A.Date != B.Date)
            return AOrdreChronologique ? A.Date < B.Date : A.Date > B.Date;
        return AOrdreChronologique ? A.Relation < B.Relation : A.Relation > B.Relation;
    });
    for (const TPaire& p : paires) {
        const uint32_t devoir = relations.Contenu(p.Relation)->NumeroDevoir;
        relations.GestionCourant()->Acceder(p.Relation);
        devoirs.GestionCourant()->Acceder(devoir);
        if (ADejaComptes.Add(devoir))
            AjouterNoteDuDevoir(AClasse, ALigne, ADateLimite);
    }
}

} // namespace

void AjouterNoteDuDevoir(uint32_t AClasse, TypeMoyenneSousMatiere& ALigne, TDateTime ADateLimite) {
    TBaseXiAmb& base = Base();
    const uint32_t numeroDevoir = Courant(base.Xi<TXiDevoir>());
    const TypeDevoir* lu = base.Xi<TXiDevoir>().Contenu(numeroDevoir);
    if (!lu)
        return;
    const TypeDevoir devoir = *lu;
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    const TRequetesEleve& eleves = base.Requetes<TRequetesEleve>();
    uint32_t classe = AClasse;
    if (classe == 0) {
        TCardinalDynArray classes;
        eleves.GetClassesDEleveALaDate(eleve, devoir.DateDevoir, classes);
        classe = classes.empty() ? 0 : classes[0];
    }
    if (!DevoirDansPeriodeCalcul(classe))
        return;
    if (ADateLimite != 0 && devoir.DatePublication > ADateLimite)
        return;
    if (!eleves.EstEleveDeClasseALaDate(eleve, classe, devoir.DateDevoir))
        return;
    const TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    const uint32_t numeroNote = notes.ChercherParDevoirEtEleve(numeroDevoir, eleve);
    if (numeroNote == 0)
        return;
    const uint16_t note = notes.GetNote(numeroNote);
    const bool bonus = devoir.Facultatif && devoir.Bonus;
    const bool facultatif = devoir.Facultatif && !devoir.Bonus;
    const TRequetesCalculMoyenne& calcul = base.Requetes<TRequetesCalculMoyenne>();
    calcul.AjouterNote(note, devoir.Coefficient, facultatif, bonus, ALigne.UniquementNotesSupA10, devoir.Bareme,
                       devoir.RamenerSur20, ALigne.Notes);
    if (ZentilActif())
        calcul.AjouterNote(NoteZentil(note), devoir.Coefficient, facultatif, bonus, ALigne.UniquementNotesSupA10,
                           devoir.Bareme, devoir.RamenerSur20, ALigne.Zentils);
}

void AjouterNotesDuService(uint32_t AService, uint32_t AClasse, TypeMoyenneSousMatiere& ALigne,
                           bool AOrdreChronologique, TypeEnsembleCardinal& ADejaComptes, TDateTime ADateLimite) {
    AjouterNotesDUnService(AService, AClasse, ALigne, AOrdreChronologique, ADejaComptes, ADateLimite, 0);
}

void CalculerMoyenneEleveService(uint32_t AService, uint32_t AProfesseur, uint32_t AClasse, bool AOrdreChronologique,
                                 uint16_t& AZentilMoyenne, uint16_t& AMoyenneNette, uint16_t& AMoyenneBrute,
                                 TDateTime ADateLimite, bool AAvecServicesRattaches, bool AAvecSousServices) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    TCurseurSauve sauveServices(services);
    TCurseurSauve sauveDevoirs(base.Xi<TXiDevoir>());
    TCurseurSauve sauveRelations(base.Xi<TXiRelationDevoirService>());
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());

    const TypeService* s0 = services.Contenu(AService);
    if (!s0 || !EleveSuitLeService(eleve, AService, AClasse)) {
        AZentilMoyenne = AMoyenneNette = AMoyenneBrute = UCN::NotePasDeNote;
        return;
    }
    const bool s0Matiere = s0->GenreService == GS_Matiere;
    const bool s0Rattache = s0->IdentServiceRattachement != 0;
    const TypeRelationPeriodeNotationService* relation0 = RelationCalcul(AService);
    const Type_Arrondi::TypeArrondi h = relation0 ? relation0->Arrondi : Type_Arrondi::PasDArrondi;

    TXiMoyenneSousMatiere lignes;
    for (uint32_t s : ServicesDuCalcul(AService, AAvecServicesRattaches, AAvecSousServices).GetItems()) {
        const TypeService* lu = services.Contenu(s);
        if (!lu)
            continue;
        const TypeService service = *lu;
        if (AProfesseur != 0 && AProfesseur != service.NumeroProfesseur)
            continue;
        services.GestionCourant()->Acceder(s);
        TypeMoyenneSousMatiere modele;
        if (service.GenreService == GS_Matiere) {
            modele.NumeroMatiere = service.NumeroMatiere;
        } else {
            const TypeService* pere = services.Contenu(services.GetNumeroServicePere(s));
            modele.NumeroMatiere = pere ? pere->NumeroMatiere : 0;
            modele.NumeroSousMatiere = service.NumeroMatiere;
        }
        modele.NumeroGroupe = service.NumeroGroupe;
        modele.NumeroProfesseur = service.NumeroProfesseur;
        uint32_t numero = lignes.Chercher(TXiMoyenneSousMatiere::Cle(modele));
        if (numero == 0) {
            const TypeRelationPeriodeNotationService* r = RelationCalcul(s);
            modele.MoyenneParSousMatiere = MoyenneParSousMatiereDuServiceNumero(s);
            if (r) {
                modele.UniquementNotesSupA10 = r->UniquementNotesSupA10;
                modele.Coefficient = r->CoefficientService;
                modele.CoefficientNoteHaute = r->CoefficientNoteHaute;
                modele.CoefficientNoteBasse = r->CoefficientNoteBasse;
                modele.Arrondi = r->Arrondi;
            }
            UCN::InitialiserTableauDeNotes(modele.Notes);
            if (ZentilActif())
                UCN::InitialiserTableauDeNotes(modele.Zentils);
            numero = lignes.Ajouter(std::move(modele));
        }
        if (EleveSuitLeService(eleve, s, AClasse)) {
            TypeEnsembleCardinal dejaComptes;
            AjouterNotesDuService(s, AClasse, lignes.Ligne(numero), AOrdreChronologique, dejaComptes, ADateLimite);
        }
    }

    const TRequetesCalculMoyenne& calcul = base.Requetes<TRequetesCalculMoyenne>();
    TypeTableauDeNotes r, n, z;
    UCN::InitialiserTableauDeNotes(r);
    UCN::InitialiserTableauDeNotes(n);
    UCN::InitialiserTableauDeNotes(z);
    // Appends every entry of ASource to ACible with its attributes.
    auto reprendre = [&calcul](const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible) {
        for (uint16_t i = 0; i < ASource.NombreTotalNotes; ++i)
            calcul.AjouterNote(ASource.FTableNotes[i], ASource.FTableCoefficients[i], ASource.FTableFacultatifsNotes[i],
                               ASource.FTableFacultatifsBonus[i], ASource.FTableSiSuperieuresA10[i],
                               ASource.FTableBaremes[i], ASource.FTableRamenerSur20[i], ACible);
    };
    for (uint32_t i = 1; i <= lignes.Nombre(); ++i) {
        TypeMoyenneSousMatiere& ligne = lignes.Ligne(i);
        if (!ligne.MoyenneParSousMatiere) {
            reprendre(ligne.Notes, r);
            reprendre(ligne.Notes, n);
            if (ZentilActif())
                reprendre(ligne.Zentils, z);
            continue;
        }
        ligne.MoyenneBrute = Moyenne(ligne.Notes, false, cUn, cUn, Type_Arrondi::PasDArrondi);
        ligne.MoyenneNette =
            Moyenne(ligne.Notes, true, ligne.CoefficientNoteHaute, ligne.CoefficientNoteBasse, ligne.Arrondi);
        if (ZentilActif())
            ligne.ZentilMoyenne =
                Moyenne(ligne.Zentils, true, ligne.CoefficientNoteHaute, ligne.CoefficientNoteBasse, ligne.Arrondi);
        calcul.AjouterNote(ligne.MoyenneBrute, cUn, false, false, false, calcul.Bareme(), false, r);
        calcul.AjouterNote(ligne.MoyenneNette, ligne.Coefficient, false, false, false, calcul.Bareme(), false, n);
        if (ZentilActif())
            calcul.AjouterNote(ligne.ZentilMoyenne, ligne.Coefficient, false, false, false, calcul.Bareme(), false, z);
    }

    // The student's bonus points in the service for the calculation period.
    uint16_t points = 0;
    const std::optional<uint32_t> periode = PeriodeDeCalcul();
    if (periode && s0Matiere && !s0Rattache)
        points = RequetesService().GetBonusDEleve(eleve, AService, *periode, false);

    // The best and worst grades of a service averaged as a whole weigh by
    // its relation's multipliers.
    uint16_t haute = cUn, basse = cUn;
    if (s0Matiere && !MoyenneParSousMatiereDuServiceNumero(AService) && relation0) {
        haute = relation0->CoefficientNoteHaute;
        basse = relation0->CoefficientNoteBasse;
    }

    AMoyenneBrute = Moyenne(r, false, cUn, cUn, Type_Arrondi::PasDArrondi);
    AMoyenneNette = Moyenne(n, true, haute, basse, Type_Arrondi::PasDArrondi);
    AZentilMoyenne = ZentilActif() ? Moyenne(z, true, cUn, cUn, Type_Arrondi::PasDArrondi) : UCN::NotePasDeMoyenne;
    for (uint16_t* moyenne : {&AMoyenneNette, &AZentilMoyenne}) {
        if (*moyenne >= UCN::NoteNonRendu)
            continue;
        *moyenne = calcul.AjouterPoints(*moyenne, points);
        calcul.Arrondir(*moyenne, h);
    }
    UCN::ViderTableauDeNotes(r);
    UCN::ViderTableauDeNotes(n);
    UCN::ViderTableauDeNotes(z);
    for (uint32_t i = 1; i <= lignes.Nombre(); ++i) {
        UCN::ViderTableauDeNotes(lignes.Ligne(i).Notes);
        UCN::ViderTableauDeNotes(lignes.Ligne(i).Zentils);
    }
}

} // namespace vsm

#include "services/grades/KorMoyenne.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"
#include "services/grades/KorRelationDevoirService.h"

#include <optional>

namespace vsm {

using namespace vsm::traitements;

namespace {

TBaseXiAmb& Base() {
    auto* base = dynamic_cast<TBaseXiAmb*>(BaseXiCourante());
    if (!base)
        throw Exception(QStringLiteral("Erreur interne : la base courante n'est pas une base d'établissement"));
    return *base;
}

uint32_t Courant(const TXiCourant& ATable) { return ATable.GestionCourant() ? ATable.GestionCourant()->Numero() : 0; }

// Puts a cursor back on every way out.
class TCurseurSauve {
public:
    explicit TCurseurSauve(TXiCourant& ATable) : FCurseur(ATable.GestionCourant()), FAvant(Courant(ATable)) {}
    ~TCurseurSauve() {
        if (FCurseur && FCurseur->Numero() != FAvant)
            FCurseur->Acceder(FAvant);
    }
    TCurseurSauve(const TCurseurSauve&) = delete;
    TCurseurSauve& operator=(const TCurseurSauve&) = delete;

private:
    TGestionCourant_* FCurseur;
    uint32_t FAvant;
};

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
    const uint32_t service = ServiceCourant();
    if (!Services().Contenu(service) || RequetesService().EstNoteClotureePourService(APeriode, service))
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

} // namespace vsm

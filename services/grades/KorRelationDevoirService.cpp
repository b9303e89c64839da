#include "services/grades/KorRelationDevoirService.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorDevoir.h"
#include "services/grades/KorOutils.h"
#include "services/grades/TraitementsAmb_Devoir.h"
#include "services/grades/TraitementsAmb_RelationDevoirService.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vsm {

namespace UCN = UtilitairesCalculNote;

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

// The state of the walk in progress: the assessments already met and how
// deeply walks are nested.
TypeEnsembleCardinal GDevoirsVus;
int32_t GImbrication = 0;
TypeEnsembleCardinal GDevoirsSelectionnes;

struct TypeOptionsParcours {
    TRappelParcoursBase Rappel;
    void* Data;
    bool AvecSousServices;
    const TypeEnsembleCardinal* Filtre;
    bool FiltrePeriode;
    bool SansPeriodeCloturee;
    bool AvecDoublons;
    bool AvecServicesLies;
};

// The co-teacher of a subject service: the first teacher of its
// sub-services who is not its own; 0 when none.
uint32_t CoProfesseur(TXiService& AServices, uint32_t AService) {
    const TypeService* s = AServices.Contenu(AService);
    if (!s)
        return 0;
    TCardinalDynArray sousServices;
    AServices.GetNumerosSousServices(AService, sousServices);
    for (uint32_t n : sousServices)
        if (const TypeService* ss = AServices.Contenu(n); ss && ss->NumeroProfesseur != s->NumeroProfesseur)
            return ss->NumeroProfesseur;
    return 0;
}

bool PasseFiltreProfesseurs(TXiService& AServices, uint32_t AService, const TypeService& AArticle,
                            const TypeEnsembleCardinal& AFiltre) {
    if (AFiltre.Contains(AArticle.NumeroProfesseur))
        return true;
    if (AArticle.GenreService == GS_Matiere) {
        const uint32_t co = CoProfesseur(AServices, AService);
        return co != 0 && AFiltre.Contains(co);
    }
    const uint32_t pere = AServices.GetNumeroServicePere(AService);
    const TypeService* p = pere != AService ? AServices.Contenu(pere) : nullptr;
    if (!p)
        return false;
    if (AFiltre.Contains(p->NumeroProfesseur))
        return true;
    const uint32_t co = CoProfesseur(AServices, pere);
    return co != 0 && AFiltre.Contains(co);
}

// The service's links in the order of the by-service key (by assessment).
std::vector<uint32_t> RelationsDuService(const TXiRelationDevoirService& ARelations, uint32_t AService) {
    TCardinalDynArray numeros;
    ARelations.ListerRelationsDeService(AService, numeros);
    std::vector<uint32_t> resultat(numeros.begin(), numeros.end());
    std::stable_sort(resultat.begin(), resultat.end(), [&ARelations](uint32_t a, uint32_t b) {
        return ARelations.Contenu(a)->NumeroDevoir < ARelations.Contenu(b)->NumeroDevoir;
    });
    return resultat;
}

// The walk over one service; the cursors are those of the outer call. The
// path guards against services linked in a loop.
bool ParcourirService(uint32_t AService, const TypeOptionsParcours& AOptions, std::vector<uint32_t>& AChemin) {
    if (std::find(AChemin.begin(), AChemin.end(), AService) != AChemin.end())
        return false;
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const TypeService* lu = services.Contenu(AService);
    if (!lu)
        return false;
    const TypeService service = *lu;
    AChemin.push_back(AService);
    struct TDepiler {
        std::vector<uint32_t>& Chemin;
        ~TDepiler() { Chemin.pop_back(); }
    } depiler{AChemin};

    if (service.NumeroClasse == 0) {
        TCardinalDynArray fils;
        services.GetNumerosServicesParties(AService, fils);
        for (uint32_t f : fils)
            if (ParcourirService(f, AOptions, AChemin))
                return true;
        return false;
    }

    TXiRelationDevoirService& relations = base.Xi<TXiRelationDevoirService>();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    const TXiRelationPeriodeNotationClasse& clotures = base.Xi<TXiRelationPeriodeNotationClasse>();
    if (AOptions.Filtre->Count() == 0 || PasseFiltreProfesseurs(services, AService, service, *AOptions.Filtre)) {
        for (uint32_t r : RelationsDuService(relations, AService)) {
            const TypeRelationDevoirService* rel = relations.Contenu(r);
            if (!rel)
                continue;
            const TypeRelationDevoirService relation = *rel;
            devoirs.GestionCourant()->Acceder(relation.NumeroDevoir);
            if (AOptions.FiltrePeriode && !DevoirDansPeriodeCalcul(service.NumeroClasse))
                continue;
            if (AOptions.SansPeriodeCloturee &&
                (clotures.EstNoteCloturee(relation.NumeroPeriodeNotationPrincipale, service.NumeroClasse) ||
                 (relation.NumeroPeriodeNotationSecondaire != 0 &&
                  clotures.EstNoteCloturee(relation.NumeroPeriodeNotationSecondaire, service.NumeroClasse))))
                continue;
            if (AOptions.AvecDoublons || GDevoirsVus.Add(relation.NumeroDevoir)) {
                // The link and assessment cursors on the assessment called
                // for (the period tests and earlier callbacks may move them).
                relations.GestionCourant()->Acceder(r);
                devoirs.GestionCourant()->Acceder(relation.NumeroDevoir);
                if (AOptions.Rappel(&base, AOptions.Data))
                    return true;
            }
        }
    }
    if (service.GenreService != GS_Matiere)
        return false;
    if (AOptions.AvecSousServices) {
        TCardinalDynArray sousServices;
        services.GetNumerosSousServices(AService, sousServices);
        for (uint32_t s : sousServices)
            if (ParcourirService(s, AOptions, AChemin))
                return true;
    }
    if (AOptions.AvecServicesLies) {
        TCardinalDynArray lies;
        services.GetNumerosServicesRattaches(AService, lies);
        for (uint32_t s : lies)
            if (ParcourirService(s, AOptions, AChemin))
                return true;
    }
    return false;
}

// Walks with every option off but those given, calling AFonction for each
// assessment; counts the assessments for which it answers true.
template <class F>
uint32_t Compter(F AFonction, const TypeEnsembleCardinal& AFiltre, bool AAvecSousServices, bool AFiltrePeriode,
                 bool ASansPeriodeCloturee, bool AAvecServicesLies) {
    struct TCompte {
        F* Fonction;
        uint32_t Nombre = 0;
    } compte{&AFonction};
    ParcourirDevoirsDuService(
        [](TBaseXiAmb*, void* AData) {
            auto* c = static_cast<TCompte*>(AData);
            if ((*c->Fonction)())
                ++c->Nombre;
            return false;
        },
        &compte, AAvecSousServices, AFiltre, AFiltrePeriode, ASansPeriodeCloturee, false, AAvecServicesLies);
    return compte.Nombre;
}

const TypeEnsembleCardinal& SansFiltre() {
    static const TypeEnsembleCardinal vide;
    return vide;
}

uint32_t DevoirCourant() { return Courant(Base().Xi<TXiDevoir>()); }
uint32_t EleveCourant() { return Courant(Base().Xi<TXiEleve>()); }
uint32_t ServiceCourant() { return Courant(Base().Xi<TXiService>()); }

TDateTime DateDuDevoirCourant() {
    const TypeDevoir* d = Base().Xi<TXiDevoir>().Contenu(DevoirCourant());
    return d ? d->DateDevoir : 0;
}

// The student's class on the day of the assessment under the cursor; 0 when none.
uint32_t ClasseDeLEleveAuDevoir(uint32_t AEleve) {
    TCardinalDynArray classes;
    Base().Requetes<TRequetesEleve>().GetClassesDEleveALaDate(AEleve, DateDuDevoirCourant(), classes);
    return classes.empty() ? 0 : classes[0];
}

// The student's grade for the assessment under the cursor, when the student
// had a class that day and the assessment lies in the calculation period
// for that class.
std::optional<uint16_t> NoteDansLaClasse(uint32_t AEleve) {
    const uint32_t classe = ClasseDeLEleveAuDevoir(AEleve);
    if (classe == 0 || !DevoirDansPeriodeCalcul(classe))
        return std::nullopt;
    const TXiNoteDEleve& notes = Base().Xi<TXiNoteDEleve>();
    const uint32_t note = notes.ChercherParDevoirEtEleve(DevoirCourant(), AEleve);
    if (note == 0)
        return std::nullopt;
    return notes.GetNote(note);
}

uint32_t CompterNotes(bool (*ATest)(uint16_t), bool AAvecSousServices, bool AAvecServicesLies) {
    const uint32_t eleve = EleveCourant();
    return Compter(
        [eleve, ATest] {
            const std::optional<uint16_t> note = NoteDansLaClasse(eleve);
            return note && ATest(*note);
        },
        SansFiltre(), AAvecSousServices, false, false, AAvecServicesLies);
}

bool EstNoteReelle(uint16_t ANote) { return ANote < UCN::NoteNonRendu; }

// The relation cursor's table.
TXiRelationDevoirService& Relations() { return Base().Xi<TXiRelationDevoirService>(); }

bool PeriodeDeRelation(const TypeRelationDevoirService& ARelation, uint32_t APeriode) {
    return ARelation.NumeroPeriodeNotationPrincipale == APeriode ||
           (APeriode != 0 && ARelation.NumeroPeriodeNotationSecondaire == APeriode);
}

bool ADesDevoirsDansPeriode(uint32_t APeriode, uint32_t AService, std::vector<uint32_t>& AChemin) {
    if (std::find(AChemin.begin(), AChemin.end(), AService) != AChemin.end())
        return false;
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const TypeService* s = services.Contenu(AService);
    if (!s)
        return false;
    AChemin.push_back(AService);
    struct TDepiler {
        std::vector<uint32_t>& Chemin;
        ~TDepiler() { Chemin.pop_back(); }
    } depiler{AChemin};
    if (s->NumeroClasse == 0) {
        TCardinalDynArray fils;
        services.GetNumerosServicesParties(AService, fils);
        return std::any_of(fils.begin(), fils.end(),
                           [&](uint32_t f) { return ADesDevoirsDansPeriode(APeriode, f, AChemin); });
    }
    const TXiRelationDevoirService& relations = base.Xi<TXiRelationDevoirService>();
    TCardinalDynArray liens;
    relations.ListerRelationsDeService(AService, liens);
    for (uint32_t r : liens)
        if (const TypeRelationDevoirService* rel = relations.Contenu(r); rel && PeriodeDeRelation(*rel, APeriode))
            return true;
    if (s->GenreService != GS_Matiere)
        return false;
    TCardinalDynArray autres;
    services.GetNumerosSousServices(AService, autres);
    for (uint32_t n : autres)
        if (ADesDevoirsDansPeriode(APeriode, n, AChemin))
            return true;
    services.GetNumerosServicesRattaches(AService, autres);
    for (uint32_t n : autres)
        if (ADesDevoirsDansPeriode(APeriode, n, AChemin))
            return true;
    return false;
}

} // namespace

// --- Walk

bool ParcourirDevoirsDuService(TRappelParcoursBase ARappel, void* AData, bool AAvecSousServices,
                               const TypeEnsembleCardinal& AFiltre, bool AFiltrePeriode, bool ASansPeriodeCloturee,
                               bool AAvecDoublons, bool AAvecServicesLies) {
    TBaseXiAmb& base = Base();
    if (!AAvecDoublons && GImbrication == 0)
        GDevoirsVus = TypeEnsembleCardinal();
    ++GImbrication;
    struct TFin {
        bool AvecDoublons;
        ~TFin() {
            --GImbrication;
            if (GImbrication == 0 && !AvecDoublons)
                GDevoirsVus = TypeEnsembleCardinal();
        }
    } fin{AAvecDoublons};
    TXiService& services = base.Xi<TXiService>();
    TCurseurSauve sauveServices(services);
    TCurseurSauve sauveRelations(base.Xi<TXiRelationDevoirService>());
    TCurseurSauve sauveDevoirs(base.Xi<TXiDevoir>());
    const TypeOptionsParcours options{
        ARappel,          AData, AAvecSousServices, &AFiltre, AFiltrePeriode, ASansPeriodeCloturee, AAvecDoublons,
        AAvecServicesLies};
    std::vector<uint32_t> chemin;
    return ParcourirService(Courant(services), options, chemin);
}

bool ParcourirDevoirsDuServiceTableau(TRappelParcoursBase ARappel, void* AData, bool AAvecSousServices,
                                      std::span<const uint32_t> AFiltre, bool AFiltrePeriode, bool ASansPeriodeCloturee,
                                      bool AAvecDoublons, bool AAvecServicesLies) {
    TypeEnsembleCardinal filtre;
    filtre.Add(AFiltre);
    return ParcourirDevoirsDuService(ARappel, AData, AAvecSousServices, filtre, AFiltrePeriode, ASansPeriodeCloturee,
                                     AAvecDoublons, AAvecServicesLies);
}

// --- Counts

uint32_t NombreDevoirsNotesDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return NombreDevoirsDeLEleveDansLaClasse(0, SansFiltre(), AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsAvecNoteDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return CompterNotes(EstNoteReelle, AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsAbsentDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return CompterNotes([](uint16_t n) { return n == UCN::NoteAbsent; }, AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsDispenseDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return CompterNotes([](uint16_t n) { return n == UCN::NoteDispense; }, AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsNonNoteDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return CompterNotes([](uint16_t n) { return n == UCN::NoteNonNote; }, AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsInapteDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return CompterNotes([](uint16_t n) { return n == UCN::NoteInapte; }, AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsNonRenduDeLEleve(bool AAvecSousServices, bool AAvecServicesLies) {
    return CompterNotes([](uint16_t n) { return n == UCN::NoteNonRendu; }, AAvecSousServices, AAvecServicesLies);
}

uint32_t NombreDevoirsDeLEleveDansLaClasse(uint32_t AClasse, const TypeEnsembleCardinal& AFiltre,
                                           bool AAvecSousServices, bool AAvecServicesLies) {
    const uint32_t eleve = EleveCourant();
    return Compter(
        [eleve, AClasse] {
            if (AClasse != 0) {
                if (ClasseDeLEleveAuDevoir(eleve) != AClasse || !DevoirDansPeriodeCalcul(AClasse))
                    return false;
            } else if (!DevoirDansPeriodeCalcul()) {
                return false;
            }
            return Base().Xi<TXiNoteDEleve>().ChercherParDevoirEtEleve(DevoirCourant(), eleve) != 0;
        },
        AFiltre, AAvecSousServices, false, false, AAvecServicesLies);
}

uint32_t NombreDevoirs(const TypeEnsembleCardinal& AFiltre, bool ASansPeriodeCloturee, bool AAvecSousServices,
                       bool AAvecServicesLies) {
    return Compter([] { return true; }, AFiltre, AAvecSousServices, false, ASansPeriodeCloturee, AAvecServicesLies);
}

uint32_t NombreDevoirsDansLaPeriode(const TypeEnsembleCardinal& AFiltre, bool AAvecSousServices,
                                    bool AAvecServicesLies) {
    const TypeService* s = Base().Xi<TXiService>().Contenu(ServiceCourant());
    const std::optional<uint32_t> classe =
        s && s->NumeroClasse != 0 ? std::optional<uint32_t>(s->NumeroClasse) : std::nullopt;
    return Compter([classe] { return DevoirDansPeriodeCalcul(classe); }, AFiltre, AAvecSousServices, true, false,
                   AAvecServicesLies);
}

namespace {

uint32_t CompterConcernantLEleve(uint32_t AEleve, const TypeEnsembleCardinal& AFiltre, bool AAvecSousServices) {
    const TypeService* lu = Base().Xi<TXiService>().Contenu(ServiceCourant());
    if (!lu)
        return 0;
    const TypeService s = *lu;
    return Compter(
        [&s, AEleve] {
            const TRequetesEleve& eleves = Base().Requetes<TRequetesEleve>();
            const TDateTime date = DateDuDevoirCourant();
            if (s.NumeroGroupe == 0)
                return s.NumeroClasse != 0 && eleves.EstEleveDeClasseALaDate(AEleve, s.NumeroClasse, date) &&
                       DevoirDansPeriodeCalcul(s.NumeroClasse);
            return eleves.EstEleveDeGroupeALaDate(AEleve, s.NumeroGroupe, date) && DevoirDansPeriodeCalcul();
        },
        AFiltre, AAvecSousServices, true, false, false);
}

} // namespace

uint32_t NombreDevoirsConcernantLEleve(const TypeEnsembleCardinal& AFiltre, bool AAvecSousServices) {
    TXiService& services = Base().Xi<TXiService>();
    const uint32_t eleve = EleveCourant();
    uint32_t nombre = CompterConcernantLEleve(eleve, AFiltre, AAvecSousServices);
    TCardinalDynArray lies;
    services.GetNumerosServicesRattaches(ServiceCourant(), lies);
    TCurseurSauve sauve(services);
    for (uint32_t l : lies)
        if (services.GestionCourant()->Acceder(l))
            nombre += CompterConcernantLEleve(eleve, SansFiltre(), true);
    return nombre;
}

bool ServiceADesDevoirs() {
    return ParcourirDevoirsDuService([](TBaseXiAmb*, void*) { return true; }, nullptr, true, SansFiltre(), false, false,
                                     true, false);
}

// --- Periods

bool ServiceADesDevoirsDansPeriode(uint32_t APeriode, uint32_t AService) {
    TBaseXiAmb& base = Base();
    base.Xi<TXiPeriodeNotation>().GestionCourant()->Acceder(APeriode);
    base.Xi<TXiService>().GestionCourant()->Acceder(AService);
    std::vector<uint32_t> chemin;
    return ADesDevoirsDansPeriode(APeriode, AService, chemin);
}

bool ServiceADesDevoirsDansPeriodeCloturee(uint32_t AService) {
    TBaseXiAmb& base = Base();
    TXiPeriodeNotation& periodes = base.Xi<TXiPeriodeNotation>();
    const TRequetesServiceNotation& requetes = base.Requetes<TRequetesServiceNotation>();
    TCurseurSauve sauvePeriodes(periodes);
    TCurseurSauve sauveServices(base.Xi<TXiService>());
    for (uint32_t p : periodes.EnumererNumeros()) {
        if (!TPeriodeNotation::EstUnePeriodeNotationOfficielle(p))
            continue;
        if (ServiceADesDevoirsDansPeriode(p, AService) && requetes.EstNoteClotureePourService(p, AService))
            return true;
    }
    return false;
}

bool ServiceNoteDansLesPeriodesDuDevoir() {
    return ServiceNoteDansLesPeriodesDuDevoirNumero(DevoirCourant(), ServiceCourant());
}

bool ServiceNoteDansLesPeriodesDuDevoirNumero(uint32_t ADevoir, uint32_t AService) {
    TBaseXiAmb& base = Base();
    const TRequetesServiceNotation& requetes = base.Requetes<TRequetesServiceNotation>();
    const TXiRelationDevoirService& relations = base.Xi<TXiRelationDevoirService>();
    TCardinalDynArray liens;
    relations.ListerRelationsDeDevoir(ADevoir, liens);
    if (liens.empty())
        return false;
    for (uint32_t r : liens) {
        const TypeRelationDevoirService* rel = relations.Contenu(r);
        if (!rel || !requetes.EstPeriodeDuService(rel->NumeroPeriodeNotationPrincipale, AService) ||
            !requetes.EstPeriodeDuService(rel->NumeroPeriodeNotationSecondaire, AService))
            return false;
    }
    return true;
}

bool NotationClotureeRelationCourante() {
    const uint32_t relation = Courant(Relations());
    return relation != 0 && Base().Requetes<TRequetesServiceNotation>().EstRelationDevoirDansPeriodeCloturee(relation);
}

uint32_t NombrePeriodesNoteesDuService() {
    const uint32_t service = ServiceCourant();
    return service ? Base().Requetes<TRequetesServiceNotation>().NombrePeriodesOfficiellesDuService(service) : 0;
}

namespace {

const TypeRelationDevoirService* RelationCourante(TBaseXiAmb* ABase) {
    TXiRelationDevoirService& relations = ABase->Xi<TXiRelationDevoirService>();
    const uint32_t n = Courant(relations);
    return n ? relations.Contenu(n) : nullptr;
}

} // namespace

bool AjouterPeriodesRelation(TBaseXiAmb* ABase, void* AData) {
    if (const TypeRelationDevoirService* r = RelationCourante(ABase)) {
        auto* ensemble = static_cast<TypeEnsembleCardinal*>(AData);
        ensemble->Add(r->NumeroPeriodeNotationPrincipale);
        ensemble->Add(r->NumeroPeriodeNotationSecondaire);
    }
    return false;
}

bool AjouterPeriodePrincipaleRelation(TBaseXiAmb* ABase, void* AData) {
    if (const TypeRelationDevoirService* r = RelationCourante(ABase))
        static_cast<TypeEnsembleCardinal*>(AData)->Add(r->NumeroPeriodeNotationPrincipale);
    return false;
}

bool AjouterPeriodeSecondaireRelation(TBaseXiAmb* ABase, void* AData) {
    if (const TypeRelationDevoirService* r = RelationCourante(ABase); r && r->NumeroPeriodeNotationSecondaire != 0)
        static_cast<TypeEnsembleCardinal*>(AData)->Add(r->NumeroPeriodeNotationSecondaire);
    return false;
}

// --- Lookups

bool ChercherRelationDevoirService(uint32_t ADevoir, uint32_t AService) {
    TXiRelationDevoirService& relations = Relations();
    const uint32_t n = relations.ChercherParDevoirEtService(ADevoir, AService);
    return n != 0 && relations.GestionCourant()->Acceder(n);
}

uint32_t PeriodePrincipaleDuDevoirPourService(uint32_t ADevoir, uint32_t AService) {
    const TXiRelationDevoirService& relations = Relations();
    const uint32_t n = relations.ChercherParDevoirEtService(ADevoir, AService);
    const TypeRelationDevoirService* r = n ? relations.Contenu(n) : nullptr;
    return r ? r->NumeroPeriodeNotationPrincipale : 0;
}

bool ChercherRelationDuDevoirPourClasse(uint32_t AClasse) {
    TBaseXiAmb& base = Base();
    TXiRelationDevoirService& relations = base.Xi<TXiRelationDevoirService>();
    const TXiService& services = base.Xi<TXiService>();
    TCardinalDynArray liens;
    relations.ListerRelationsDeDevoir(DevoirCourant(), liens);
    for (uint32_t r : liens) {
        const TypeRelationDevoirService* rel = relations.Contenu(r);
        const TypeService* s = rel ? services.Contenu(rel->NumeroService) : nullptr;
        if (s && s->NumeroClasse == AClasse)
            return relations.GestionCourant()->Acceder(r);
    }
    return false;
}

// --- Changes

TypeEnsembleCardinal& DevoirsSelectionnes() { return GDevoirsSelectionnes; }

void ChangerServiceDuDevoir(uint32_t ADevoir, uint32_t AServiceCible) {
    TBaseXiAmb& base = Base();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    TXiService& services = base.Xi<TXiService>();
    TXiRelationDevoirService& relations = base.Xi<TXiRelationDevoirService>();
    if (!devoirs.Contenu(ADevoir) || !services.Contenu(AServiceCible))
        return;
    TCurseurSauve sauveDevoirs(devoirs);
    TCurseurSauve sauveServices(services);
    TCurseurSauve sauveRelations(relations);
    devoirs.GestionCourant()->Acceder(ADevoir);
    if (DevoirVerrouille())
        return;
    // The check that a connected teacher is one of the teachers of the
    // assessment's service waits for the connected-teacher rights query.
    if (!ServiceNoteDansLesPeriodesDuDevoirNumero(ADevoir, AServiceCible))
        return;
    TraitementsAmb_Devoir::ModifierService(ADevoir, AServiceCible);

    const TypeService cible = *services.Contenu(AServiceCible);
    TCardinalDynArray liens;
    relations.ListerRelationsDeDevoir(ADevoir, liens);
    for (uint32_t r : liens) {
        devoirs.GestionCourant()->Acceder(ADevoir);
        if (!DevoirDansPeriodeCalcul())
            continue;
        const TypeRelationDevoirService* rel = relations.Contenu(r);
        if (!rel)
            continue;
        uint32_t destination = AServiceCible;
        if (cible.NumeroGroupe != 0) {
            const TypeService* actuel = services.Contenu(rel->NumeroService);
            destination = 0;
            TCardinalDynArray fils;
            services.GetNumerosServicesFils(AServiceCible, fils);
            for (uint32_t f : fils)
                if (const TypeService* s = services.Contenu(f);
                    f != AServiceCible && s && actuel && s->NumeroClasse == actuel->NumeroClasse) {
                    destination = f;
                    break;
                }
            if (destination == 0)
                continue;
        }
        if (destination != rel->NumeroService)
            TraitementsAmb_RelationDevoirService::ModifierService(r, destination);
    }
}

void ChangerServiceDesDevoirsSelectionnes(uint32_t AServiceCible) {
    const TCardinalDynArray devoirs = GDevoirsSelectionnes.GetItems();
    for (uint32_t d : devoirs)
        ChangerServiceDuDevoir(d, AServiceCible);
}

} // namespace vsm

#include "model/queries/Requetes_ServiceNotation.h"

#include "core/containers/ListeCardinal.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresBrevet.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"

namespace vsm {

namespace {

using G = TypeGenreRessource;
using Type_Arrondi::PasDArrondi;

// 1.00 as a grade code.
constexpr uint16_t cCoefficientUn = 0x0100;

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray& ANumeros) {
    TypeEnsembleCardinal e;
    e.Add(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
    return e;
}

void Rendre(const TypeEnsembleCardinal& AEnsemble, TCardinalDynArray& AResultat) { AResultat = AEnsemble.Items(); }

} // namespace

TRequetesServiceNotation::TRequetesServiceNotation(
    TBaseXi* ABase, TXiClasse* AXiClasse, TXiExamenScolaire* AXiExamenScolaire, TXiNiveau* AXiNiveau,
    TXiEleve* AXiEleve, TXiSousMatiere* AXiSousMatiere, TXiNoteDEleve* AXiNoteDEleve,
    TParametresBrevet* AParametresBrevet, TXiMetaMatiere* AXiMetaMatiere,
    TXiRelationMetaMatiereEleve* AXiRelationMetaMatiereEleve,
    TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation,
    TXiRelationNiveauMetaMatiere* AXiRelationNiveauMetaMatiere, TXiRelationProfMetaMatiere* AXiRelationProfMetaMatiere,
    TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
    TXiRelationPeriodeNotationService* AXiRelationPeriodeNotationService,
    TXiRelationEleveService* AXiRelationEleveService, TXiMatiere* AXiMatiere, TParametresAnnee* AParametresAnnee,
    TRequetesGroupe* ARequetesGroupe, TRequetesEleve* ARequetesEleve, TXiRelationDevoirService* AXiRelationDevoirService,
    TXiPeriodeNotation* AXiPeriodeNotation, TXiService* AXiService, TXiDevoir* AXiDevoir)
    : TRequetesXi(ABase), FXiClasse(AXiClasse), FXiExamenScolaire(AXiExamenScolaire), FXiNiveau(AXiNiveau),
      FXiEleve(AXiEleve), FXiSousMatiere(AXiSousMatiere), FXiNoteDEleve(AXiNoteDEleve),
      FParametresBrevet(AParametresBrevet), FXiMetaMatiere(AXiMetaMatiere),
      FXiRelationMetaMatiereEleve(AXiRelationMetaMatiereEleve),
      FXiRelationNiveauPeriodeNotation(AXiRelationNiveauPeriodeNotation),
      FXiRelationNiveauMetaMatiere(AXiRelationNiveauMetaMatiere),
      FXiRelationProfMetaMatiere(AXiRelationProfMetaMatiere),
      FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse),
      FXiRelationPeriodeNotationService(AXiRelationPeriodeNotationService),
      FXiRelationEleveService(AXiRelationEleveService), FXiMatiere(AXiMatiere), FParametresAnnee(AParametresAnnee),
      FRequetesGroupe(ARequetesGroupe), FRequetesEleve(ARequetesEleve),
      FXiRelationDevoirService(AXiRelationDevoirService), FXiPeriodeNotation(AXiPeriodeNotation),
      FXiService(AXiService), FXiDevoir(AXiDevoir) {}

TDateTime TRequetesServiceNotation::DebutAnnee() const { return FParametresAnnee->PremiereDate(); }
TDateTime TRequetesServiceNotation::FinAnnee() const { return FParametresAnnee->DerniereDate(); }

uint32_t TRequetesServiceNotation::ServicePourPeriode(uint32_t AService) const {
    return FXiService->EstServiceDeGroupeDansClasse(AService) ? FXiService->GetNumeroServiceDuGroupe(AService)
                                                               : AService;
}

TCardinalDynArray TRequetesServiceNotation::PartiesDuService(uint32_t AService) const {
    TCardinalDynArray parties;
    FXiService->GetNumerosServicesParties(AService, parties);
    return parties;
}

// --- Assessments and students

bool TRequetesServiceNotation::ChercherRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                                              uint32_t& ANumeroRelation,
                                                              TypeRelationDevoirService& ARelation) const {
    ANumeroRelation = 0;
    const TypeDevoir* devoir = FXiDevoir->Contenu(ADevoir);
    if (!devoir)
        return false;
    TCardinalDynArray classes;
    FRequetesEleve->GetClassesDEleveALaDate(AEleve, devoir->DateDevoir, classes);
    if (classes.size() != 1)
        return false;
    TCardinalDynArray relations;
    FXiRelationDevoirService->ListerRelationsDeDevoir(ADevoir, relations);
    for (const uint32_t r : relations) {
        const TypeRelationDevoirService* rel = FXiRelationDevoirService->Contenu(r);
        const TypeService* service = rel ? FXiService->Contenu(rel->NumeroService) : nullptr;
        if (service && service->NumeroClasse == classes[0]) {
            ARelation = *rel;
            ANumeroRelation = r;
            return true;
        }
    }
    return false;
}

bool TRequetesServiceNotation::EstEleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir,
                                                         TypeRelationDevoirService& ARelation) const {
    uint32_t numero = 0;
    return ChercherRelationDevoirDeLEleve(AEleve, ADevoir, numero, ARelation);
}

uint32_t TRequetesServiceNotation::GetNumeroRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir) const {
    uint32_t numero = 0;
    TypeRelationDevoirService relation;
    ChercherRelationDevoirDeLEleve(AEleve, ADevoir, numero, relation);
    return numero;
}

uint32_t TRequetesServiceNotation::GetServiceDuDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir) const {
    uint32_t numero = 0;
    TypeRelationDevoirService relation;
    return ChercherRelationDevoirDeLEleve(AEleve, ADevoir, numero, relation) ? relation.NumeroService : 0;
}

void TRequetesServiceNotation::GetRessourceDuDevoirDeLEleve(uint32_t ADevoir, uint32_t AEleve,
                                                            TypeGenreRessource& AGenre, uint32_t& ANumero) const {
    AGenre = G::Classe;
    ANumero = 0;
    const TypeService* service = FXiService->Contenu(GetServiceDuDevoirDeLEleve(AEleve, ADevoir));
    if (!service)
        return;
    if (service->NumeroGroupe != 0) {
        AGenre = G::Groupe;
        ANumero = service->NumeroGroupe;
    } else
        ANumero = service->NumeroClasse;
}

uint8_t TRequetesServiceNotation::EtatVerrouillageDevoir(uint32_t ADevoir) const {
    const TypeDevoir* devoir = FXiDevoir->Contenu(ADevoir);
    if (!devoir)
        return 0;
    uint8_t etat = devoir->Verrouille ? 1 : 0;
    TCardinalDynArray relations;
    FXiRelationDevoirService->ListerRelationsDeDevoir(ADevoir, relations);
    for (const uint32_t r : relations)
        if (EstRelationDevoirDansPeriodeCloturee(r)) {
            etat |= 2;
            break;
        }
    return etat;
}

// --- Services of a student

TypeEnsembleCardinal TRequetesServiceNotation::ServicesDEleve(uint32_t AEleve, bool AMasquerHistoireDesArts,
                                                              TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleCardinal services;
    TCardinalDynArray classes;
    FRequetesEleve->GetClassesDEleve(AEleve, ADebut, AFin, classes);
    for (const uint32_t c : classes) {
        TCardinalDynArray deClasse;
        FXiService->GetNumerosServicesDeClasse(c, false, deClasse);
        services.Add(EnsembleDe(deClasse));
        TIntervalDatetimeDynArray periodes;
        FRequetesEleve->GetPeriodesDEleveDansClasse(AEleve, c, ADebut, AFin, false, periodes);
        for (const TypeIntervalDateTime& i : periodes) {
            TCardinalDynArray groupes;
            FRequetesEleve->GetGroupesDEleve(AEleve, GAEV_SansImportance, i.DateDebut, i.DateFin, groupes);
            for (const uint32_t g : groupes) {
                TCardinalDynArray deGroupe;
                FXiService->GetNumerosServicesDeGroupe(g, true, deGroupe);
                for (const uint32_t s : deGroupe) {
                    const TypeService* service = FXiService->Contenu(s);
                    if (service && service->NumeroClasse == c)
                        services.Add(s);
                }
            }
        }
    }
    if (AMasquerHistoireDesArts && FParametresBrevet->MasquerMatiereHistoireDesArts()) {
        TypeEnsembleCardinal gardes;
        for (const uint32_t s : services)
            if (!EstServiceHistoireDesArts(s))
                gardes.Add(s);
        return gardes;
    }
    return services;
}

void TRequetesServiceNotation::GetServicesDEleve(uint32_t AEleve, bool AMasquerHistoireDesArts, TDateTime ADebut,
                                                 TDateTime AFin, TCardinalDynArray& AServices) const {
    Rendre(ServicesDEleve(AEleve, AMasquerHistoireDesArts, ADebut, AFin), AServices);
}

bool TRequetesServiceNotation::EstServiceDEleve(uint32_t AService, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                bool AMasquerHistoireDesArts, bool AAvecServicesRattaches) const {
    if (AAvecServicesRattaches && FXiService->ExisteArticle(AService) && FXiService->EstSansClasse(AService)) {
        for (const uint32_t p : PartiesDuService(AService))
            if (EstServiceDEleve(p, AEleve, ADebut, AFin, AMasquerHistoireDesArts, false))
                return true;
        return false;
    }
    return AService != 0 && ServicesDEleve(AEleve, AMasquerHistoireDesArts, ADebut, AFin).Contains(AService);
}

void TRequetesServiceNotation::GetServicesRattachesDEleve(uint32_t AEleve, uint32_t AService,
                                                          TCardinalDynArray& AServices) const {
    TypeListeCardinal liste;
    const TypeService* service = FXiService->Contenu(AService);
    if (service && service->NumeroClasse == 0)
        for (const uint32_t p : PartiesDuService(AService))
            if (EstServiceDEleve(p, AEleve, DebutAnnee(), FinAnnee(), false, false))
                liste.Append(p);
    AServices = liste.Items();
}

uint32_t TRequetesServiceNotation::GetServiceRattacheDEleve(uint32_t AEleve, uint32_t AService) const {
    TCardinalDynArray parties;
    GetServicesRattachesDEleve(AEleve, AService, parties);
    if (parties.empty())
        return 0;
    uint32_t resultat = parties[0];
    TDateTime derniere = DebutAnnee();
    for (const uint32_t p : parties) {
        const TypeService* service = FXiService->Contenu(p);
        const TDateTime d = FRequetesEleve->GetDateDebutDerniereAffectationDansClasse(AEleve, service->NumeroClasse,
                                                                                       DebutAnnee(), FinAnnee());
        if (d > derniere) {
            derniere = d;
            resultat = p;
        }
    }
    return resultat;
}

uint32_t TRequetesServiceNotation::GetServiceDEleveDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                              uint32_t AService) const {
    const uint32_t equivalent = FXiService->GetNumeroServiceDeMatiereDansClasse(AService, AClasse);
    return equivalent != 0 ? equivalent : GetServiceRattacheDEleve(AEleve, AService);
}

bool TRequetesServiceNotation::EstProfesseurDEleve(uint32_t AEleve, uint32_t AProfesseur) const {
    if (AProfesseur == 0)
        return false;
    for (const uint32_t s : ServicesDEleve(AEleve, false, DebutAnnee(), FinAnnee()))
        if (FXiService->EstProfesseurDuService(s, AProfesseur))
            return true;
    return false;
}

bool TRequetesServiceNotation::EstEleveDuService(uint32_t AEleve, uint32_t AService, uint32_t AClasse,
                                                 TDateTime ADebut, TDateTime AFin) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return false;
    if (service->NumeroClasse != 0) {
        const uint32_t classe = AClasse != 0 ? AClasse : service->NumeroClasse;
        if (service->NumeroGroupe != 0)
            return FRequetesEleve->EstEleveDeClassePendantGroupe(AEleve, classe, ADebut, AFin, service->NumeroGroupe);
        return FRequetesEleve->EstEleveDeClasse(AEleve, classe, false, ADebut, AFin);
    }
    for (const uint32_t p : PartiesDuService(AService))
        if (FXiService->Contenu(p) && FXiService->Contenu(p)->NumeroClasse != 0 &&
            EstEleveDuService(AEleve, p, AClasse, ADebut, AFin))
            return true;
    return false;
}

// --- Subjects and meta-subjects

bool TRequetesServiceNotation::EstServiceEPS(uint32_t AService) const {
    if (!FXiService->ExisteArticle(AService))
        return false;
    const uint32_t eps = FXiMetaMatiere->GetNumeroEPS();
    return eps != 0 && FXiService->GetNumeroMetaMatiere(AService) == eps;
}

bool TRequetesServiceNotation::EstServiceHistoireDesArts(uint32_t AService) const {
    if (!FXiService->ExisteArticle(AService))
        return false;
    const uint32_t meta = FXiService->GetNumeroMetaMatiere(AService);
    return meta != 0 && FXiMetaMatiere->EstHistoireDesArts(meta);
}

// --- Grading periods, closing and options

bool TRequetesServiceNotation::EstActifDansPeriode(uint32_t APeriode, uint32_t AService) const {
    const uint32_t n = FXiRelationPeriodeNotationService->ChercherParPeriodeEtService(APeriode, AService);
    const TypeRelationPeriodeNotationService* r = n ? FXiRelationPeriodeNotationService->Contenu(n) : nullptr;
    return r && r->PeriodeActive;
}

bool TRequetesServiceNotation::EstPeriodeDuService(uint32_t APeriode, uint32_t AService) const {
    if (APeriode == 0)
        return true;
    return EstActifDansPeriode(APeriode, ServicePourPeriode(AService));
}

uint32_t TRequetesServiceNotation::NombrePeriodesOfficiellesDuService(uint32_t AService) const {
    const uint32_t service = ServicePourPeriode(AService);
    uint32_t nombre = 0;
    for (int k = pnTrimestre1; k <= pnAnnuelle; ++k) {
        const uint32_t p = FXiPeriodeNotation->GetNumeroPeriodeOfficielle(TypeGenrePeriodeNotation(k));
        if (p != 0 && EstPeriodeDuService(p, service))
            ++nombre;
    }
    return nombre;
}

bool TRequetesServiceNotation::ClotureeDeClasse(uint32_t APeriode, uint32_t AService, bool AAppreciations) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service || service->NumeroClasse == 0)
        return false;
    return AAppreciations ? FXiRelationPeriodeNotationClasse->EstAppCloturee(APeriode, service->NumeroClasse)
                          : FXiRelationPeriodeNotationClasse->EstNoteCloturee(APeriode, service->NumeroClasse);
}

bool TRequetesServiceNotation::ClotureePourService(uint32_t APeriode, uint32_t AService, bool AAppreciations) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service || !EstPeriodeDuService(APeriode, AService))
        return false;
    if (service->NumeroClasse != 0)
        return ClotureeDeClasse(APeriode, AService, AAppreciations);
    for (const uint32_t p : PartiesDuService(AService))
        if (ClotureeDeClasse(APeriode, p, AAppreciations))
            return true;
    return false;
}

bool TRequetesServiceNotation::EstNoteClotureePourService(uint32_t APeriode, uint32_t AService) const {
    return ClotureePourService(APeriode, AService, false);
}

bool TRequetesServiceNotation::EstAppClotureePourService(uint32_t APeriode, uint32_t AService) const {
    return ClotureePourService(APeriode, AService, true);
}

bool TRequetesServiceNotation::EstNoteClotureeDuServiceDeClasse(uint32_t APeriode, uint32_t AService) const {
    return ClotureeDeClasse(APeriode, AService, false);
}

bool TRequetesServiceNotation::EstAppClotureeDuServiceDeClasse(uint32_t APeriode, uint32_t AService) const {
    return ClotureeDeClasse(APeriode, AService, true);
}

bool TRequetesServiceNotation::EstServiceClotureDansUnePeriode(uint32_t AService) const {
    TCardinalDynArray periodes;
    FXiRelationPeriodeNotationService->ListerPeriodesDeService(AService, periodes);
    for (const uint32_t p : periodes)
        if (EstClotureePourService(p, AService))
            return true;
    return false;
}

bool TRequetesServiceNotation::EstServiceOuvertDansUnePeriode(uint32_t AService) const {
    TCardinalDynArray periodes;
    FXiRelationPeriodeNotationService->ListerPeriodesDeService(AService, periodes);
    for (const uint32_t p : periodes)
        if (!EstClotureePourService(p, AService))
            return true;
    return false;
}

bool TRequetesServiceNotation::EstRelationDevoirDansPeriodeCloturee(uint32_t ARelation) const {
    const TypeRelationDevoirService* r = FXiRelationDevoirService->Contenu(ARelation);
    if (!r)
        return false;
    return EstNoteClotureePourService(r->NumeroPeriodeNotationPrincipale, r->NumeroService) ||
           (r->NumeroPeriodeNotationSecondaire != 0 &&
            EstNoteClotureePourService(r->NumeroPeriodeNotationSecondaire, r->NumeroService));
}

bool TRequetesServiceNotation::DevoirsClotures(uint32_t AService, TypeEnsembleCardinal& AVus) const {
    // A part service attached to a class service is also one of its
    // sub-services: the services already seen are not walked again.
    if (!AVus.Add(AService))
        return false;
    TypeService service;
    FXiService->LireArticle(AService, service);
    TCardinalDynArray relations;
    FXiRelationDevoirService->ListerRelationsDeService(AService, relations);
    for (const uint32_t r : relations)
        if (EstRelationDevoirDansPeriodeCloturee(r))
            return true;
    TCardinalDynArray sousServices;
    FXiService->GetNumerosSousServices(AService, sousServices);
    for (const uint32_t s : sousServices)
        if (DevoirsClotures(s, AVus))
            return true;
    if (service.NumeroClasse == 0) {
        for (const uint32_t p : PartiesDuService(AService))
            if (DevoirsClotures(p, AVus))
                return true;
    } else if (service.NumeroGroupe != 0) {
        const uint32_t rattachement = FXiService->GetNumeroServiceRattachement(AService);
        if (rattachement != 0 && DevoirsClotures(rattachement, AVus))
            return true;
    }
    return false;
}

bool TRequetesServiceNotation::ServiceADesDevoirsClotures(uint32_t AService) const {
    TypeEnsembleCardinal vus;
    return DevoirsClotures(AService, vus);
}

bool TRequetesServiceNotation::ServiceADesNotes(uint32_t AService) const {
    TCardinalDynArray relations;
    FXiRelationDevoirService->ListerRelationsDeService(AService, relations);
    for (const uint32_t r : relations) {
        TCardinalDynArray eleves;
        FXiNoteDEleve->GetElevesNotesDeDevoir(FXiRelationDevoirService->Contenu(r)->NumeroDevoir, eleves);
        if (!eleves.empty())
            return true;
    }
    return false;
}

void TRequetesServiceNotation::GetPeriodesOuvertesDuService(uint32_t AService, TCardinalDynArray& ARelations) const {
    TypeListeCardinal liste;
    const TypeService* service = FXiService->Contenu(AService);
    if (service) {
        TCardinalDynArray relations;
        FXiRelationPeriodeNotationService->ListerRelationsDeService(AService, relations);
        for (const uint32_t r : relations)
            if (!FXiRelationPeriodeNotationClasse->EstNoteCloturee(
                    FXiRelationPeriodeNotationService->Contenu(r)->NumeroPeriodeNotation, service->NumeroClasse))
                liste.Append(r);
    }
    ARelations = liste.Items();
}

uint16_t TRequetesServiceNotation::GetBonusDEleve(uint32_t AEleve, uint32_t AService, uint32_t APeriode,
                                                  bool AIgnorerAvecBonus) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (APeriode == 0 || !service || !EstServiceDeMatiere(*service) || FXiService->EstRattache(AService))
        return 0;
    const uint32_t relation = FXiRelationPeriodeNotationService->ChercherRelationService(APeriode, AService);
    if (relation == 0)
        return 0;
    if (!AIgnorerAvecBonus && !FXiRelationPeriodeNotationService->Contenu(relation)->AvecBonus)
        return 0;
    const uint32_t n = FXiRelationEleveService->ChercherParEleveEtRelation(AEleve, relation);
    return n ? FXiRelationEleveService->Contenu(n)->Bonus : 0;
}

uint32_t TRequetesServiceNotation::GetRelationPeriodeService(const TypePeriodeSelection& APeriode,
                                                             uint32_t AService) const {
    if (APeriode.Genre == 0)
        return 0;
    return FXiRelationPeriodeNotationService->ChercherRelationService(APeriode.Periode, AService);
}

const TypeRelationPeriodeNotationService*
TRequetesServiceNotation::RelationSelection(const TypePeriodeSelection& APeriode, uint32_t AService) const {
    const uint32_t n = GetRelationPeriodeService(APeriode, AService);
    return n ? FXiRelationPeriodeNotationService->Contenu(n) : nullptr;
}

Type_Arrondi::TypeArrondi TRequetesServiceNotation::GetArrondi(const TypePeriodeSelection& APeriode,
                                                               uint32_t AService) const {
    const TypeRelationPeriodeNotationService* r = RelationSelection(APeriode, AService);
    return r ? r->Arrondi : PasDArrondi;
}

Type_Arrondi::TypeArrondi TRequetesServiceNotation::GetArrondiMoyClasseGroupe(const TypePeriodeSelection& APeriode,
                                                                              uint32_t AService) const {
    const TypeRelationPeriodeNotationService* r = RelationSelection(APeriode, AService);
    return r ? r->ArrondiMoyClasseGroupe : PasDArrondi;
}

uint16_t TRequetesServiceNotation::GetCoefficientService(const TypePeriodeSelection& APeriode,
                                                         uint32_t AService) const {
    const TypeRelationPeriodeNotationService* r = RelationSelection(APeriode, AService);
    return r ? r->CoefficientService : cCoefficientUn;
}

uint16_t TRequetesServiceNotation::GetCoefficientNoteHaute(const TypePeriodeSelection& APeriode,
                                                           uint32_t AService) const {
    const TypeRelationPeriodeNotationService* r = RelationSelection(APeriode, AService);
    return r ? r->CoefficientNoteHaute : cCoefficientUn;
}

uint16_t TRequetesServiceNotation::GetCoefficientNoteBasse(const TypePeriodeSelection& APeriode,
                                                           uint32_t AService) const {
    const TypeRelationPeriodeNotationService* r = RelationSelection(APeriode, AService);
    return r ? r->CoefficientNoteBasse : cCoefficientUn;
}

bool TRequetesServiceNotation::GetUniquementNotesSupA10(const TypePeriodeSelection& APeriode,
                                                        uint32_t AService) const {
    const TypeRelationPeriodeNotationService* r = RelationSelection(APeriode, AService);
    return r && r->UniquementNotesSupA10;
}

Type_Arrondi::TypeArrondi TRequetesServiceNotation::GetArrondiHorsPeriode(uint32_t AService) const {
    const uint32_t n = FXiRelationPeriodeNotationService->ChercherRelationService(0, AService);
    return n ? FXiRelationPeriodeNotationService->Contenu(n)->Arrondi : PasDArrondi;
}

bool TRequetesServiceNotation::SontPeriodesActives(uint32_t APeriode, uint32_t AService1, uint32_t AService2,
                                                   bool AInverse, bool& ALesDeux) const {
    const uint32_t premier = AInverse ? AService2 : AService1;
    const uint32_t autre = AInverse ? AService1 : AService2;
    if (!EstActifDansPeriode(APeriode, premier))
        return AInverse;
    if (EstActifDansPeriode(APeriode, autre)) {
        ALesDeux = true;
        return true;
    }
    return AInverse;
}

// --- Levels

TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDuService(uint32_t AService) const {
    TypeEnsembleCardinal niveaux;
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return niveaux;
    if (service->NumeroClasse != 0) {
        const TypeClasse* classe = FXiClasse->Contenu(service->NumeroClasse);
        niveaux.Add(classe ? classe->NumeroNiveau : 0);
    } else {
        TCardinalDynArray duGroupe;
        FRequetesGroupe->GetNiveauxDeGroupe(service->NumeroGroupe, duGroupe);
        niveaux.Add(EnsembleDe(duGroupe));
    }
    return niveaux;
}

uint32_t TRequetesServiceNotation::GetNiveauDuService(uint32_t AService) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return 0;
    if (service->NumeroClasse != 0) {
        const TypeClasse* classe = FXiClasse->Contenu(service->NumeroClasse);
        return classe ? classe->NumeroNiveau : 0;
    }
    return FRequetesGroupe->GetNiveauUniqueDesElevesDuGroupe(service->NumeroGroupe, DebutAnnee(), FinAnnee());
}

void TRequetesServiceNotation::GetNiveauxDuService(uint32_t AService, TCardinalDynArray& ANiveaux) const {
    Rendre(NiveauxDuService(AService), ANiveaux);
}

bool TRequetesServiceNotation::EstServiceDeTroisieme(uint32_t AService) const {
    const uint32_t troisieme = FXiNiveau->GetNumeroTroisieme();
    return troisieme != 0 && NiveauxDuService(AService).Contains(troisieme);
}

// --- Students of a service

TypeEnsembleCardinal TRequetesServiceNotation::ElevesDuService(uint32_t AService, TDateTime ADebut,
                                                               TDateTime AFin) const {
    const TypeService* service = FXiService->Contenu(AService);
    TCardinalDynArray eleves;
    if (!service)
        return {};
    if (service->NumeroGroupe == 0)
        FRequetesEleve->GetElevesDeClasse(service->NumeroClasse, false, ADebut, AFin, eleves);
    else if (service->NumeroClasse != 0)
        FRequetesEleve->GetElevesDeClasseDansGroupe(service->NumeroClasse, service->NumeroGroupe, ADebut, AFin,
                                                    eleves);
    else
        FRequetesEleve->GetElevesDeGroupe(service->NumeroGroupe, GAEV_SansImportance, ADebut, AFin, eleves);
    return EnsembleDe(eleves);
}

void TRequetesServiceNotation::GetElevesDuService(uint32_t AService, TCardinalDynArray& AEleves, TDateTime ADebut,
                                                  TDateTime AFin) const {
    Rendre(ElevesDuService(AService, ADebut, AFin), AEleves);
}

void TRequetesServiceNotation::GetElevesDuServiceDansClasse(uint32_t AService, uint32_t AClasse, TDateTime ADebut,
                                                            TDateTime AFin, TCardinalDynArray& AEleves) const {
    TypeEnsembleCardinal eleves;
    for (const uint32_t e : ElevesDuService(AService, ADebut, AFin))
        if (FRequetesEleve->EstEleveDeClasse(e, AClasse, false, ADebut, AFin))
            eleves.Add(e);
    Rendre(eleves, AEleves);
}

void TRequetesServiceNotation::GetExamensDesElevesDuService(uint32_t AService, TCardinalDynArray& AExamens) const {
    TypeEnsembleCardinal examens;
    for (const uint32_t e : ElevesDuService(AService, DebutAnnee(), FinAnnee()))
        if (const TypeEleve* eleve = FXiEleve->Contenu(e))
            examens.Add(eleve->NumeroExamenScolaire);
    Rendre(examens, AExamens);
}

} // namespace vsm

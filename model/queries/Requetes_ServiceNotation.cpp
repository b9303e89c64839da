#include "model/queries/Requetes_ServiceNotation.h"

#include "core/containers/ListeCardinal.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresBrevet.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "model/tables/TableAmb_RelationNiveauMetaMatiere.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "model/tables/UtilitairesCalculNote.h"

#include <algorithm>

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

// --- Official periods at a date

TypeGenrePeriodeNotation TRequetesServiceNotation::GenreOfficielALaDate(TypeGenreNotation AGenreNotation,
                                                                        TDateTime ADate) const {
    using P = TypePeriodeNotationOfficielle;
    if (ADate < DebutAnnee() || ADate >= FinAnnee())
        return pnUtilisateur;
    switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        if (ADate <= FParametresAnnee->GetDateFinPeriodeNotation(P::PremierTrimestre))
            return pnTrimestre1;
        return ADate <= FParametresAnnee->GetDateFinPeriodeNotation(P::SecondTrimestre) ? pnTrimestre2 : pnTrimestre3;
    case TypeGenreNotation::Semestrielle:
        return ADate <= FParametresAnnee->GetDateFinPeriodeNotation(P::PremierSemestre) ? pnSemestre1 : pnSemestre2;
    case TypeGenreNotation::Annuelle:
        return pnAnnuelle;
    default:
        return pnUtilisateur;
    }
}

void TRequetesServiceNotation::GetPositionDansAnnee(TypeGenreNotation AGenreNotation,
                                                    TypePeriodeDeNotation& APosition, TDateTime ADate) const {
    APosition = TypePeriodeDeNotation();
    const TypeGenrePeriodeNotation genre = GenreOfficielALaDate(AGenreNotation, ADate);
    if (genre == pnUtilisateur)
        return;
    APosition.GenreNotation = AGenreNotation;
    if (genre <= pnTrimestre3)
        APosition.NotationTrimestrielle = TypeNotationTrimestrielle(genre - pnTrimestre1);
    else if (genre <= pnSemestre2)
        APosition.NotationSemestrielle = TypeNotationSemestrielle(genre - pnSemestre1);
}

bool TRequetesServiceNotation::GetPeriodeEquivalente(uint32_t& APeriode, TypeGenreNotation AGenreNotation,
                                                     TDateTime ADate) const {
    TypePeriodeNotation periode;
    FXiPeriodeNotation->LireArticle(APeriode, periode);
    if (ADate > 0) {
        const TypeGenrePeriodeNotation genre = GenreOfficielALaDate(AGenreNotation, ADate);
        const uint32_t n = genre == pnUtilisateur ? 0 : FXiPeriodeNotation->GetNumeroPeriodeOfficielle(genre);
        if (n != 0) {
            APeriode = n;
            return true;
        }
    }
    const TypeGenrePeriodeNotation propre = FXiPeriodeNotation->GetGenrePeriodeOfficielle(APeriode);
    TypeGenrePeriodeNotation cible = pnUtilisateur;
    if (AGenreNotation == TypeGenreNotation::Semestrielle && propre <= pnTrimestre3)
        cible = propre == pnTrimestre3 ? pnSemestre2 : pnSemestre1;
    else if (AGenreNotation == TypeGenreNotation::Trimestrielle && (propre == pnSemestre1 || propre == pnSemestre2))
        cible = propre == pnSemestre2 ? pnTrimestre3 : pnTrimestre1;
    if (cible == pnUtilisateur)
        return false;
    const uint32_t n = FXiPeriodeNotation->GetNumeroPeriodeOfficielle(cible);
    if (n == 0)
        return false;
    APeriode = n;
    return true;
}

uint32_t TRequetesServiceNotation::GetPeriodeDeClasseALaDate(uint32_t AClasse, TDateTime ADate) const {
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    const TypeGenreNotation genre = classe ? classe->GenreNotation : TypeGenreNotation::Aucun;
    uint32_t aLaDate = 0;
    if (ADate > 0) {
        const TypeGenrePeriodeNotation g = GenreOfficielALaDate(genre, ADate);
        aLaDate = g == pnUtilisateur ? 0 : FXiPeriodeNotation->GetNumeroPeriodeOfficielle(g);
        if (aLaDate != 0 && !FXiRelationPeriodeNotationClasse->EstNoteCloturee(aLaDate, AClasse))
            return aLaDate;
    }
    uint32_t resultat = 0;
    TDateTime finResultat = 0;
    for (const uint32_t p : FXiPeriodeNotation->GetNumerosPeriodesOfficiellesDuGenre(genre)) {
        if (FXiRelationPeriodeNotationClasse->EstNoteCloturee(p, AClasse) ||
            FXiPeriodeNotation->GetDateDebut(p) < ADate)
            continue;
        const TDateTime fin = FXiPeriodeNotation->GetDateFin(p);
        if (resultat == 0 || fin < finResultat) {
            resultat = p;
            finResultat = fin;
        }
    }
    if (resultat != 0)
        return resultat;
    if (aLaDate != 0)
        return aLaDate;
    switch (genre) {
    case TypeGenreNotation::Semestrielle:
        return FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnSemestre1);
    case TypeGenreNotation::Annuelle:
        return FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnAnnuelle);
    default:
        return FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnTrimestre1);
    }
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

// --- More on the services of a student

void TRequetesServiceNotation::GetServicesDEleveDeMetaMatiere(uint32_t AEleve, uint32_t AMetaMatiere,
                                                              uint32_t AClasse, TCardinalDynArray& AServices) const {
    TypeEnsembleCardinal services;
    for (const uint32_t s : ServicesDEleve(AEleve, true, DebutAnnee(), FinAnnee())) {
        const TypeService* service = FXiService->Contenu(s);
        if (!service || !EstServiceDeMatiere(*service) || FXiService->GetNumeroServiceRattachement(s) != 0)
            continue;
        if (AClasse != 0 && service->NumeroClasse != AClasse)
            continue;
        if (FXiService->GetNumeroMetaMatiere(s) != AMetaMatiere)
            continue;
        services.Add(EstServiceDeGroupeDansClasse(*service) ? FXiService->GetNumeroServicePere(s) : s);
    }
    Rendre(services, AServices);
}

void TRequetesServiceNotation::GetServicesLVEDEleve(uint32_t AEleve, TCardinalDynArray& AServices) const {
    TypeListeCardinal liste;
    for (const uint32_t s : ServicesDEleve(AEleve, false, DebutAnnee(), FinAnnee())) {
        const TypeService* service = FXiService->Contenu(s);
        if (service && EstServiceDeMatiere(*service) && FXiMatiere->EstLVE(service->NumeroMatiere))
            liste.Append(s);
    }
    AServices = liste.Items();
}

void TRequetesServiceNotation::GetServicesEPSDEleve(uint32_t AEleve, TCardinalDynArray& AServices) const {
    TypeListeCardinal liste;
    TypeEnsembleCardinal vus;
    const uint32_t eps = FXiMetaMatiere->GetNumeroEPS();
    auto ajouter = [&](uint32_t AService) {
        if (vus.Add(AService))
            liste.Append(AService);
    };
    if (eps != 0) {
        TCardinalDynArray relations;
        FXiRelationMetaMatiereEleve->ListerRelationsDeMetaMatiereEtEleve(eps, AEleve, relations);
        TypeEnsembleCardinal matieres;
        for (const uint32_t r : relations)
            matieres.Add(FXiRelationMetaMatiereEleve->Contenu(r)->NumeroMatiere);
        for (const uint32_t s : ServicesDEleve(AEleve, false, DebutAnnee(), FinAnnee())) {
            const TypeService* service = FXiService->Contenu(s);
            if (!service || !EstServiceDeMatiere(*service) || !matieres.Contains(service->NumeroMatiere))
                continue;
            ajouter(s);
            TCardinalDynArray suivants;
            FXiService->GetNumerosSousServices(s, suivants);
            for (const uint32_t n : suivants)
                ajouter(n);
            FXiService->GetNumerosServicesParties(s, suivants);
            for (const uint32_t n : suivants)
                ajouter(n);
        }
    }
    AServices = liste.Items();
}

bool TRequetesServiceNotation::EleveANoteDansClasse(uint32_t AEleve, uint32_t AClasse) const {
    if (AClasse == 0)
        return false;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeClasse(AClasse, true, services);
    for (const uint32_t s : services) {
        TCardinalDynArray notes;
        FXiNoteDEleve->GetNotesDEleveDansService(s, AEleve, notes);
        for (const uint32_t n : notes)
            if (FXiNoteDEleve->EstNoteNumerique(n))
                return true;
    }
    return false;
}

// --- Sub-services

bool TRequetesServiceNotation::EstSousServiceActif(uint32_t ASousService, const TypePeriodeSelection& APeriode) const {
    if (!FXiService->ExisteArticle(ASousService))
        return true;
    const uint32_t service = ServicePourPeriode(ASousService);
    if (APeriode.Genre == 2 || APeriode.Genre >= 4) {
        const uint32_t n = FXiRelationPeriodeNotationService->ChercherParPeriodeEtService(APeriode.Periode, service);
        return n == 0 || FXiRelationPeriodeNotationService->Contenu(n)->PeriodeActive;
    }
    if (APeriode.Genre == 1) {
        // Every period of the table stands for the periods in use.
        for (const uint32_t p : FXiPeriodeNotation->Numeros())
            if (EstActifDansPeriode(p, service))
                return true;
        return false;
    }
    return true;
}

void TRequetesServiceNotation::GetSousServicesActifs(uint32_t AService, const TypePeriodeSelection& APeriode,
                                                     TCardinalDynArray& ASousServices) const {
    TypeListeCardinal liste;
    const TypeService* service = FXiService->Contenu(AService);
    if (service && EstServiceDeMatiere(*service)) {
        TCardinalDynArray sousServices;
        FXiService->GetNumerosSousServices(AService, sousServices);
        for (const uint32_t s : sousServices)
            if (EstSousServiceActif(s, APeriode))
                liste.Append(s);
    }
    ASousServices = liste.Items();
}

uint32_t TRequetesServiceNotation::NombreSousServicesActifs(uint32_t AService,
                                                            const TypePeriodeSelection& APeriode) const {
    TCardinalDynArray sousServices;
    GetSousServicesActifs(AService, APeriode, sousServices);
    return uint32_t(sousServices.size());
}

void TRequetesServiceNotation::GetInfosSousServices(uint32_t AService, bool& AAutreProfesseur,
                                                    bool& APlusieursProfesseurs,
                                                    TypeEnsembleCardinal& AProfesseurs) const {
    AAutreProfesseur = false;
    APlusieursProfesseurs = false;
    AProfesseurs.Clear();
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return;
    TCardinalDynArray sousServices;
    FXiService->GetNumerosSousServices(AService, sousServices);
    for (const uint32_t s : sousServices)
        if (const TypeService* sous = FXiService->Contenu(s))
            AProfesseurs.Add(sous->NumeroProfesseur);
    APlusieursProfesseurs = AProfesseurs.Count() > 1;
    AAutreProfesseur = AProfesseurs.Count() > 0 && !AProfesseurs.Contains(service->NumeroProfesseur);
}

// --- Meta-subject settings

uint32_t TRequetesServiceNotation::GetRelationNiveauMetaMatiere(uint32_t AService) const {
    if (!FXiService->ExisteArticle(AService))
        return 0;
    return FXiRelationNiveauMetaMatiere->ChercherParMetaMatiereEtNiveau(FXiService->GetNumeroMetaMatiere(AService),
                                                                        GetNiveauDuService(AService));
}

uint32_t TRequetesServiceNotation::GetRelationProfMetaMatiere(uint32_t AService) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return 0;
    return FXiRelationProfMetaMatiere->ChercherRelation(FXiService->GetNumeroMetaMatiere(AService),
                                                        GetNiveauDuService(AService), service->NumeroProfesseur);
}

uint32_t TRequetesServiceNotation::GetRelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t& AService) const {
    TCardinalDynArray services;
    FXiRelationDevoirService->ListerServicesDeDevoir(ADevoir, services);
    AService = services.empty() ? 0 : services[0];
    return GetRelationProfMetaMatiere(AService);
}

// --- National exam

bool TRequetesServiceNotation::EleveDuServiceAMatiereEPS(uint32_t AService) const {
    const TypeService* service = FXiService->Contenu(AService);
    const uint32_t eps = FXiMetaMatiere->GetNumeroEPS();
    if (!service || eps == 0)
        return false;
    for (const uint32_t e : ElevesDuService(AService, DebutAnnee(), FinAnnee()))
        if (FXiRelationMetaMatiereEleve->ChercherRelation(eps, service->NumeroMatiere, e) != 0)
            return true;
    return false;
}

bool TRequetesServiceNotation::EstServiceNoteAuBrevet(uint32_t AService) const {
    if (!(EstServiceEPS(AService) || EleveDuServiceAMatiereEPS(AService)) || !EstServiceDeTroisieme(AService))
        return false;
    TCardinalDynArray examens;
    GetExamensDesElevesDuService(AService, examens);
    const TypeEnsembleCardinal series = EnsembleDe(examens);
    for (const uint32_t origine : {uint32_t(OCES_Pre_BrevetSCLV2_LATIN), uint32_t(OCES_Pre_BrevetSP_LV1),
                                   uint32_t(OCES_Pre_BrevetSCLV2_SANSOPTION)}) {
        const uint32_t n = FXiExamenScolaire->GetNumeroParOrigine(origine);
        if (n != 0 && series.Contains(n))
            return true;
    }
    return false;
}

bool TRequetesServiceNotation::EstDevoirNoteAuBrevet(uint32_t ADevoir) const {
    const TypeDevoir* devoir = FXiDevoir->Contenu(ADevoir);
    if (!devoir)
        return false;
    // The assessment's subject service: a sub-service stands for its parent.
    const TypeService* service = FXiService->Contenu(devoir->NumeroService);
    if (!service)
        return false;
    const uint32_t s = EstServiceDeMatiere(*service) ? devoir->NumeroService
                                                     : FXiService->GetNumeroServicePere(devoir->NumeroService);
    return EstServiceNoteAuBrevet(s);
}

bool TRequetesServiceNotation::UnDesDevoirsNoteAuBrevet(std::span<const uint32_t> ADevoirs) const {
    return std::any_of(ADevoirs.begin(), ADevoirs.end(), [this](uint32_t d) { return EstDevoirNoteAuBrevet(d); });
}

bool TRequetesServiceNotation::EstNoteEPSHorsSerie(uint32_t AMetaMatiere, uint32_t AExamen, uint16_t ANote) const {
    const uint32_t eps = FXiMetaMatiere->GetNumeroEPS();
    return eps != 0 && AMetaMatiere == eps && ANote == 0xFFFE &&
           AExamen != FXiExamenScolaire->GetNumeroParOrigine(OCES_Pre_BrevetSPA);
}

// --- Levels of teachers and subjects

bool TRequetesServiceNotation::ServicesDuProfesseurOntNiveau(uint32_t AProfesseur, uint32_t AMatiere,
                                                             uint32_t ANiveau) const {
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDuProfesseurEtDeMatiere(AProfesseur, AMatiere, services);
    for (const uint32_t s : services)
        if (NiveauxDuService(s).Contains(ANiveau))
            return true;
    return false;
}

bool TRequetesServiceNotation::ProfesseurAMetaMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                                              uint32_t ANiveau) const {
    TCardinalDynArray matieres;
    FXiMatiere->GetNumerosParNumeroMetaMatiere(AMetaMatiere, matieres);
    for (const uint32_t m : matieres) {
        if (ServicesDuProfesseurOntNiveau(AProfesseur, m, ANiveau))
            return true;
        TCardinalDynArray sousMatieres;
        FXiSousMatiere->GetNumerosSousMatieresDeMatiere(m, sousMatieres);
        for (const uint32_t sm : sousMatieres)
            if (ServicesDuProfesseurOntNiveau(AProfesseur, sm, ANiveau))
                return true;
    }
    return false;
}

void TRequetesServiceNotation::GetServicesDeMetaMatiereEtNiveau(uint32_t ANiveau, uint32_t AMetaMatiere,
                                                                TCardinalDynArray& AServices) const {
    TypeListeCardinal liste;
    TCardinalDynArray matieres;
    FXiMatiere->GetNumerosParNumeroMetaMatiere(AMetaMatiere, matieres);
    for (const uint32_t m : matieres) {
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDeMatiere(m, services);
        for (const uint32_t s : services)
            if (GetNiveauDuService(s) == ANiveau)
                liste.Append(s);
    }
    AServices = liste.Items();
}

void TRequetesServiceNotation::GetNiveauxDeMatiere(uint32_t AMatiere, TypeEnsembleCardinal& ANiveaux) const {
    ANiveaux.Clear();
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeMatiere(AMatiere, services);
    for (const uint32_t s : services)
        if (const uint32_t n = GetNiveauDuService(s))
            ANiveaux.Add(n);
}

void TRequetesServiceNotation::GetNiveauxDeMetaMatiere(uint32_t AMetaMatiere, TypeEnsembleCardinal& ANiveaux) const {
    ANiveaux.Clear();
    TCardinalDynArray matieres;
    FXiMatiere->GetNumerosParNumeroMetaMatiere(AMetaMatiere, matieres);
    for (const uint32_t m : matieres) {
        TypeEnsembleCardinal deMatiere;
        GetNiveauxDeMatiere(m, deMatiere);
        ANiveaux.Add(deMatiere);
    }
}

void TRequetesServiceNotation::GetNiveauxDuProfesseur(uint32_t AProfesseur, TCardinalDynArray& ANiveaux) const {
    TypeEnsembleCardinal niveaux;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDuProfesseur(AProfesseur, services);
    for (const uint32_t s : services)
        niveaux.Add(NiveauxDuService(s));
    Rendre(niveaux, ANiveaux);
}

void TRequetesServiceNotation::GetNiveauxDuProfesseurEtMatiere(uint32_t AProfesseur, uint32_t AMatiere,
                                                               TCardinalDynArray& ANiveaux) const {
    TypeEnsembleCardinal niveaux;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDuProfesseur(AProfesseur, services);
    for (const uint32_t s : services) {
        const TypeService* service = FXiService->Contenu(s);
        if (service && EstServiceDeMatiere(*service) && service->NumeroMatiere == AMatiere)
            niveaux.Add(NiveauxDuService(s));
    }
    Rendre(niveaux, ANiveaux);
}

void TRequetesServiceNotation::GetMatieresDuProfesseurEtNiveau(uint32_t AProfesseur, uint32_t ANiveau,
                                                               TCardinalDynArray& AMatieres) const {
    TypeEnsembleCardinal matieres;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDuProfesseur(AProfesseur, services);
    for (const uint32_t s : services) {
        const TypeService* service = FXiService->Contenu(s);
        if (service && EstServiceDeMatiere(*service) && NiveauxDuService(s).Contains(ANiveau))
            matieres.Add(service->NumeroMatiere);
    }
    Rendre(matieres, AMatieres);
}

bool TRequetesServiceNotation::EstPeriodeUtiliseeParClasse(uint32_t APeriode, uint32_t AClasse) const {
    if (!FXiPeriodeNotation->ExisteArticle(APeriode))
        return false;
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    return FXiRelationNiveauPeriodeNotation->GetNumeroRelation(APeriode, classe ? classe->NumeroNiveau : 0) == 0;
}

void TRequetesServiceNotation::GetServicesDeMatiereEtFiliere(uint32_t AFiliere, uint32_t AMatiere,
                                                             TCardinalDynArray& AServices) const {
    TypeEnsembleCardinal services;
    TCardinalDynArray deMatiere;
    FXiService->GetNumerosServicesDeMatiere(AMatiere, deMatiere);
    for (const uint32_t s : deMatiere) {
        const TypeService* service = FXiService->Contenu(s);
        if (!service || EstServiceDeGroupeDansClasse(*service) || FXiService->GetNumeroServiceRattachement(s) != 0)
            continue;
        if (service->NumeroClasse != 0) {
            if (FXiClasse->GetNumeroFiliere(service->NumeroClasse) == AFiliere)
                services.Add(s);
        } else {
            TCardinalDynArray filieres;
            FRequetesGroupe->GetFilieresDesElevesDuGroupe(service->NumeroGroupe, filieres);
            if (EnsembleDe(filieres).Contains(AFiliere))
                services.Add(s);
        }
    }
    Rendre(services, AServices);
}

} // namespace vsm

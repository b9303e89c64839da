#include "model/queries/Requetes_LivretScolaire.h"

#include "model/queries/Requetes_Appreciation.h"
#include "model/queries/Requetes_Devoir.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresImpression.h"
#include "model/settings/Type_ConfigurationImpressionServiceBulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_CorrespondanceLivretScolaire.h"
#include "model/tables/TableAmb_EnseignementLivretScolaire.h"
#include "model/tables/TableAmb_EvaluationLivretScolaire.h"
#include "model/tables/TableAmb_Service.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

std::span<const uint32_t> Vue(const TCardinalDynArray& A) {
    return std::span<const uint32_t>(A.data(), A.size());
}

// Grade codes of a student who has no real grade, with the option that lets
// his service be printed, in the order they are tried.
struct TypeCodeImprimable {
    TypeOptionImpressionServiceBulletin Option;
    uint16_t Code;
};
constexpr TypeCodeImprimable cCodesImprimables[] = {{OISB_Absent, 0xFFFD},
                                                    {OISB_NonNote, 0xFFFB},
                                                    {OISB_Dispense, 0xFFFC},
                                                    {OISB_Inapte, 0xFFFA},
                                                    {OISB_NonRendu, 0xFFF9}};

} // namespace

TRequetesLivretScolaire::TRequetesLivretScolaire(
    TBaseXi* ABase, TXiEnseignementLivretScolaire* AXiEnseignement, TParametresAnnee* AParametresAnnee,
    TXiEvaluationLivretScolaire* AXiEvaluation, TRequetesEleve* ARequetesEleve,
    TRequetesServiceNotation* ARequetesServiceNotation, TRequetesAppreciation* ARequetesAppreciation,
    TParametresImpression* AParametresImpression, TRequetesDevoir* ARequetesDevoir, TRequetesGroupe* ARequetesGroupe,
    TXiClasse* AXiClasse, TXiService* AXiService, TXiCorrespondanceLivretScolaire* AXiCorrespondance)
    : TRequetesXi(ABase), FXiEnseignement(AXiEnseignement), FParametresAnnee(AParametresAnnee),
      FXiEvaluation(AXiEvaluation), FRequetesEleve(ARequetesEleve), FRequetesServiceNotation(ARequetesServiceNotation),
      FRequetesAppreciation(ARequetesAppreciation), FParametresImpression(AParametresImpression),
      FRequetesDevoir(ARequetesDevoir), FRequetesGroupe(ARequetesGroupe), FXiClasse(AXiClasse),
      FXiService(AXiService), FXiCorrespondance(AXiCorrespondance) {}

uint32_t TRequetesLivretScolaire::FiliereDeClasse(uint32_t AClasse) const {
    const TypeClasse* classe = FXiClasse->Contenu(AClasse);
    return classe ? classe->NumeroFiliere : 0;
}

TypeEnsembleCardinal TRequetesLivretScolaire::ServicesDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal resultat;
    if (AClasse != 0) {
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDeClasse(AClasse, true, services);
        resultat.Add(Vue(services));
    }
    return resultat;
}

TypeEnsembleCardinal TRequetesLivretScolaire::ServicesCorrespondants(uint32_t AMetaMatiere,
                                                                     TypeGenreEnseignement AGenre) const {
    TypeEnsembleCardinal resultat;
    resultat.Add(Vue(FXiCorrespondance->ListerServicesParMetaMatiereEtGenre(AMetaMatiere, AGenre)));
    resultat.Remove(0);
    return resultat;
}

void TRequetesLivretScolaire::GetEnseignementsDeFiliere(uint32_t AFiliere, TCardinalDynArray& AEnseignements) const {
    if (AFiliere == 0) {
        AEnseignements = TCardinalDynArray();
        return;
    }
    AEnseignements = FXiEnseignement->ListerParFiliere(AFiliere);
}

void TRequetesLivretScolaire::GetEnsembleEnseignementsDeClasse(uint32_t AClasse,
                                                               TCardinalDynArray& AEnseignements) const {
    TypeEnsembleCardinal resultat;
    TCardinalDynArray enseignements;
    GetEnseignementsDeFiliere(FiliereDeClasse(AClasse), enseignements);
    resultat.Add(Vue(enseignements));
    AEnseignements = resultat.Items();
}

void TRequetesLivretScolaire::GetEnseignementsDeClasse(uint32_t AClasse, TCardinalDynArray& AEnseignements) const {
    TypeEnsembleCardinal resultat;
    const TypeEnsembleCardinal servicesDeClasse = ServicesDeClasse(AClasse);
    TCardinalDynArray enseignements;
    GetEnseignementsDeFiliere(FiliereDeClasse(AClasse), enseignements);
    for (const uint32_t n : enseignements) {
        const TypeEnseignementLivretScolaire* e = FXiEnseignement->Contenu(n);
        if (!e)
            continue;
        for (const uint32_t s : ServicesCorrespondants(e->NumeroMetaMatiere, e->GenreEnseignement).Items())
            if (servicesDeClasse.Contains(s) || servicesDeClasse.Contains(FXiService->GetNumeroServicePere(s))) {
                resultat.Add(n);
                break;
            }
    }
    AEnseignements = resultat.Items();
}

void TRequetesLivretScolaire::GetEnseignementsDeProfesseurDansClasse(uint32_t AClasse, uint32_t AProfesseur,
                                                                     TCardinalDynArray& AEnseignements) const {
    TypeEnsembleCardinal resultat;
    TypeEnsembleCardinal servicesDuProfesseur;
    if (AClasse != 0 && AProfesseur != 0) {
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDuProfesseurDansClasse(AProfesseur, AClasse, true, services);
        for (const uint32_t s : services)
            servicesDuProfesseur.Add(FXiService->EstServiceDeGroupeDansClasse(s) ? FXiService->GetNumeroServicePere(s)
                                                                                 : s);
    }
    TCardinalDynArray enseignements;
    if (servicesDuProfesseur.Count() != 0)
        GetEnseignementsDeFiliere(FiliereDeClasse(AClasse), enseignements);
    for (const uint32_t n : enseignements) {
        const TypeEnseignementLivretScolaire* e = FXiEnseignement->Contenu(n);
        if (!e)
            continue;
        for (const uint32_t s : ServicesCorrespondants(e->NumeroMetaMatiere, e->GenreEnseignement).Items())
            if (servicesDuProfesseur.Contains(s)) {
                resultat.Add(n);
                break;
            }
    }
    AEnseignements = resultat.Items();
}

void TRequetesLivretScolaire::GetEnseignementsDeGroupe(uint32_t AGroupe, TCardinalDynArray& AEnseignements) const {
    TypeEnsembleCardinal resultat;
    TCardinalDynArray services;
    if (AGroupe != 0)
        FXiService->GetNumerosServicesDeGroupe(AGroupe, false, services);
    for (const uint32_t s : services)
        for (const uint32_t c : FXiCorrespondance->ListerParService(s)) {
            const TypeCorrespondanceLivretScolaire* k = FXiCorrespondance->Contenu(c);
            if (!k || k->NumeroEleve == 0)
                continue;
            const uint32_t filiere = FiliereDeClasse(FRequetesEleve->GetClasseDEleveSurAnnee(k->NumeroEleve));
            if (filiere == 0)
                continue;
            if (const uint32_t n = FXiEnseignement->GetNumero(filiere, k->NumeroMetaMatiere, k->GenreEnseignement))
                resultat.Add(n);
        }
    AEnseignements = resultat.Items();
}

void TRequetesLivretScolaire::AjouterEnseignementsDeService(uint32_t AService,
                                                            TypeEnsembleCardinal& AEnseignements) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return;
    const uint32_t source =
        FXiService->EstServiceDeGroupeDansClasse(AService) ? FXiService->GetNumeroServicePere(AService) : AService;
    TypeEnsembleCardinal filieres;
    if (service->NumeroClasse == 0) {
        TCardinalDynArray rattaches;
        FXiService->GetNumerosServicesRattaches(AService, rattaches);
        for (const uint32_t r : rattaches)
            if (const TypeService* s = FXiService->Contenu(r))
                filieres.Add(FiliereDeClasse(s->NumeroClasse));
    } else
        filieres.Add(FiliereDeClasse(service->NumeroClasse));
    filieres.Remove(0);
    for (const uint32_t c : FXiCorrespondance->ListerParService(source)) {
        const TypeCorrespondanceLivretScolaire* k = FXiCorrespondance->Contenu(c);
        if (!k)
            continue;
        for (const uint32_t f : filieres.Items())
            if (const uint32_t n = FXiEnseignement->GetNumero(f, k->NumeroMetaMatiere, k->GenreEnseignement))
                AEnseignements.Add(n);
    }
}

void TRequetesLivretScolaire::GetEnseignementsDeServices(std::span<const uint32_t> AServices,
                                                         TCardinalDynArray& AEnseignements) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t s : AServices)
        AjouterEnseignementsDeService(s, resultat);
    AEnseignements = resultat.Items();
}

void TRequetesLivretScolaire::GetServicesDeClassePourEnseignement(TypeGenreEnseignement AGenre, uint32_t AMetaMatiere,
                                                                  uint32_t AClasse,
                                                                  TCardinalDynArray& AServices) const {
    TypeEnsembleCardinal resultat;
    const TypeEnsembleCardinal servicesDeClasse = ServicesDeClasse(AClasse);
    for (uint32_t s : ServicesCorrespondants(AMetaMatiere, AGenre).Items()) {
        if (FXiService->EstSansClasse(s))
            s = FXiService->GetNumeroServiceDeMatiereDansClasse(s, AClasse);
        if (s != 0 && servicesDeClasse.Contains(s))
            resultat.Add(s);
    }
    AServices = resultat.Items();
}

void TRequetesLivretScolaire::GetServicesDeGroupePourEnseignement(TypeGenreEnseignement AGenre, uint32_t AMetaMatiere,
                                                                  uint32_t AGroupe,
                                                                  TCardinalDynArray& AServices) const {
    TypeEnsembleCardinal resultat;
    if (AGroupe != 0) {
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDeGroupe(AGroupe, true, services);
        const TypeEnsembleCardinal correspondants = ServicesCorrespondants(AMetaMatiere, AGenre);
        for (const uint32_t s : services)
            if (correspondants.Contains(s))
                resultat.Add(s);
    }
    AServices = resultat.Items();
}

TDateTime TRequetesLivretScolaire::DateEntreeDansClasseDuService(uint32_t AService, uint32_t AEleve) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service || service->NumeroClasse == 0)
        return 0;
    TIntervalDatetimeDynArray periodes;
    FRequetesEleve->GetPeriodesDEleveDansClasse(AEleve, service->NumeroClasse, FParametresAnnee->PremiereDate(),
                                                FParametresAnnee->DerniereDate(), true, periodes);
    return periodes.empty() ? 0 : periodes[periodes.size() - 1].DateDebut;
}

void TRequetesLivretScolaire::GetServicesDElevePourEnseignement(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                                                uint32_t AEleve, TCardinalDynArray& AServices) const {
    std::vector<uint32_t> services;
    std::vector<TDateTime> dates;
    if (AEleve != 0)
        for (const uint32_t c : FXiCorrespondance->ListerParMetaMatiereEtGenre(AMetaMatiere, AGenre)) {
            const TypeCorrespondanceLivretScolaire* k = FXiCorrespondance->Contenu(c);
            if (!k || k->NumeroService == 0 || (k->NumeroEleve != AEleve && k->NumeroEleve != 0))
                continue;
            if (std::find(services.begin(), services.end(), k->NumeroService) != services.end())
                continue;
            const TDateTime date = DateEntreeDansClasseDuService(k->NumeroService, AEleve);
            std::size_t i = 0;
            while (i < services.size() && !(dates[i] > date))
                ++i;
            services.insert(services.begin() + std::ptrdiff_t(i), k->NumeroService);
            dates.insert(dates.begin() + std::ptrdiff_t(i), date);
        }
    AServices = TCardinalDynArray(std::span<const uint32_t>(services));
}

void TRequetesLivretScolaire::GetEvaluationsLivretDeClasse(uint32_t AClasse, TCardinalDynArray& AEvaluations) const {
    const uint32_t classes[] = {AClasse};
    GetEvaluationsLivretDeClasses(classes, AEvaluations);
}

void TRequetesLivretScolaire::GetEvaluationsLivretDeClasses(std::span<const uint32_t> AClasses,
                                                            TCardinalDynArray& AEvaluations) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t classe : AClasses) {
        if (classe == 0)
            continue;
        TCardinalDynArray eleves;
        FRequetesEleve->GetElevesDeClasse(classe, false, FParametresAnnee->PremiereDate(),
                                          FParametresAnnee->DerniereDate(), eleves);
        for (const uint32_t e : eleves)
            if (FRequetesEleve->GetClasseDEleveSurAnnee(e) == classe)
                resultat.Add(Vue(FXiEvaluation->ListerParEleve(e)));
    }
    AEvaluations = resultat.Items();
}

bool TRequetesLivretScolaire::ServiceEstImprimable(uint32_t AService, uint32_t AEleve, uint32_t AClasse) const {
    TypeEnsembleCardinal vus;
    return ServiceEstImprimable(AService, AEleve, AClasse, vus);
}

bool TRequetesLivretScolaire::ServiceEstImprimable(uint32_t AService, uint32_t AEleve, uint32_t AClasse,
                                                   TypeEnsembleCardinal& AVus) const {
    // A damaged tree could lead back to a service already asked about.
    if (AService == 0 || !AVus.Add(AService))
        return false;
    TypeEnsembleCardinal sousServices;
    TCardinalDynArray fils;
    FXiService->GetNumerosServicesFils(AService, fils);
    for (const uint32_t f : fils)
        if (const TypeService* s = FXiService->Contenu(f); s && s->GenreService == GS_Matiere)
            sousServices.Add(f);
    FXiService->GetNumerosSousServices(AService, fils);
    sousServices.Add(Vue(fils));
    for (const uint32_t s : sousServices.Items())
        if (ServiceEstImprimable(s, AEleve, AClasse, AVus))
            return true;
    return NotesImprimables(AService, AEleve) || AppreciationsImprimables(AService, AEleve, AClasse);
}

bool TRequetesLivretScolaire::NotesImprimables(uint32_t AService, uint32_t AEleve) const {
    const TypeOptionsImpressionServiceBulletin options = FParametresImpression->OptionsServiceBulletin();
    auto avec = [options](TypeOptionImpressionServiceBulletin AOption) {
        return TMethodesOptionsImpressionServiceBulletin::Contient(options, AOption);
    };
    TCardinalDynArray devoirs;
    FRequetesDevoir->GetDevoirsDuService(AService, 0, {}, devoirs);
    if (devoirs.empty() && avec(OISB_SansDevoir))
        return true;
    TCardinalDynArray notes;
    FRequetesDevoir->GetDevoirsDEleveAvecNote(TRequetesDevoir::cNoteNumerique, AService, AEleve, notes);
    if (!notes.empty())
        return true;
    if (!devoirs.empty() && avec(OISB_AucuneNotation))
        return true;
    for (const TypeCodeImprimable& c : cCodesImprimables)
        if (avec(c.Option)) {
            FRequetesDevoir->GetDevoirsDEleveAvecNote(c.Code, AService, AEleve, notes);
            if (!notes.empty())
                return true;
        }
    return false;
}

bool TRequetesLivretScolaire::AppreciationsImprimables(uint32_t AService, uint32_t AEleve, uint32_t AClasse) const {
    const TypeService* service = FXiService->Contenu(AService);
    if (!service)
        return false;
    TypeEnsembleCardinal services;
    if (service->NumeroClasse == 0)
        services.Add(FXiService->GetNumeroServiceDeMatiereDansClasse(AService, AClasse));
    else if (service->GenreService == GS_Matiere)
        services.Add(AService);
    else if (FXiService->EstSousServiceIssuDeCoEnseignement(AService)) {
        TCardinalDynArray sous;
        FXiService->GetNumerosSousServices(FXiService->GetNumeroServicePere(FXiService->GetNumeroServicePere(AService)),
                                           sous);
        services.Add(Vue(sous));
    } else
        services.Add(FXiService->GetNumeroServicePere(AService));
    services.Remove(0);
    const bool sansAppreciation = TMethodesOptionsImpressionServiceBulletin::Contient(
        FParametresImpression->OptionsServiceBulletin(), OISB_SansAppreciation);
    for (const uint32_t s : services.Items()) {
        if (sansAppreciation)
            return true;
        TCardinalDynArray appreciations;
        FRequetesAppreciation->GetAppreciationsDEleveDansService(AEleve, s, true, true, appreciations);
        if (!appreciations.empty())
            return true;
    }
    return false;
}

} // namespace vsm

#include "services/grades/KorService.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"
#include "services/grades/TraitementsAmb_CoefficientGeneral.h"
#include "store/xi/ExceptionsXi.h"

namespace vsm {

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

TXiService& Services() { return Base().Xi<TXiService>(); }

// The service cursor on each service in turn, until the callback answers true.
bool Parcourir(const TCardinalDynArray& ANumeros, TRappelService ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    TCurseurSauve sauve(services);
    for (uint32_t n : ANumeros) {
        if (!services.GestionCourant()->Acceder(n))
            continue;
        if (ARappel(&base, AData))
            return true;
    }
    return false;
}

// The teacher's services widened by co-teaching, with the parents of his
// sub-services, ascending.
TypeEnsembleCardinal ServicesDuProfesseur(TXiService& AServices, uint32_t ANumeroProfesseur) {
    TCardinalDynArray numeros;
    AServices.GetNumerosServicesDuProfesseur(ANumeroProfesseur, numeros);
    TypeEnsembleCardinal ensemble;
    for (uint32_t n : numeros) {
        ensemble.Add(n);
        const TypeService* s = AServices.Contenu(n);
        if (s && s->GenreService == GS_SousMatiere)
            if (const uint32_t pere = AServices.GetNumeroServicePere(n); pere != 0)
                ensemble.Add(pere);
    }
    return ensemble;
}

QString LibelleMatiere(TBaseXiAmb& ABase, uint32_t ANumeroMatiere) {
    const TypeMatiere* m = ANumeroMatiere ? ABase.Xi<TXiMatiere>().Contenu(ANumeroMatiere) : nullptr;
    return m ? m->Libelle : QString();
}

QString LibelleSousMatiere(TBaseXiAmb& ABase, uint32_t ANumeroSousMatiere) {
    const TypeSousMatiere* m = ANumeroSousMatiere ? ABase.Xi<TXiSousMatiere>().Contenu(ANumeroSousMatiere) : nullptr;
    return m ? m->Libelle : QString();
}

const TypeService* ServiceCourant() {
    TXiService& services = Services();
    const uint32_t n = Courant(services);
    return n ? services.Contenu(n) : nullptr;
}

// The class's standard coefficient of the subject for the period, changed,
// created or removed (1.00).
bool FixerCoefficientDeClasse(TBaseXiAmb& ABase, uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode,
                              uint16_t ACoefficient) {
    TXiCoefficientGeneral& coefficients = ABase.Xi<TXiCoefficientGeneral>();
    TypeCoefficientGeneral cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    cle.NumeroPeriodeNotation = APeriode;
    const uint32_t article = coefficients.IndexMatiereClasse()->ChercherPremier(cle, 5);
    if (article != 0)
        return ACoefficient == TXiCoefficientGeneral::CoefficientParDefaut
                   ? TraitementsAmb_CoefficientGeneral::Supprimer(article)
                   : TraitementsAmb_CoefficientGeneral::ModifierValeurCoefficient(article, ACoefficient);
    if (ACoefficient == TXiCoefficientGeneral::CoefficientParDefaut)
        return true;
    TCurseurSauve sauve(coefficients);
    return TraitementsAmb_CoefficientGeneral::Creer(AMatiere, 0, 0, AClasse, ACoefficient, APeriode);
}

} // namespace

// --- TService

bool TService::GetServiceDeLElevePourLeDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir,
                                              TypeRelationDevoirService& ARelationDevoirService,
                                              TypeService& AArticle) {
    TBaseXiAmb& base = Base();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    const TypeDevoir* devoir = ANumeroDevoir ? devoirs.Contenu(ANumeroDevoir) : nullptr;
    if (!devoir)
        throw EExceptionArticleInexistant(&devoirs, ANumeroDevoir);
    const uint32_t classe = base.Requetes<TRequetesEleve>().GetClasseDEleveALaDate(ANumeroEleve, devoir->DateDevoir);
    if (classe == 0)
        return false;
    TXiRelationDevoirService& liens = base.Xi<TXiRelationDevoirService>();
    TXiService& services = base.Xi<TXiService>();
    TCardinalDynArray numeros;
    liens.ListerRelationsDeDevoir(ANumeroDevoir, numeros);
    for (uint32_t n : numeros) {
        const TypeRelationDevoirService* lien = liens.Contenu(n);
        const TypeService* service = lien ? services.Contenu(lien->NumeroService) : nullptr;
        if (service && service->NumeroClasse == classe) {
            ARelationDevoirService = *lien;
            AArticle = *service;
            return true;
        }
    }
    return false;
}

void TService::GetListeDesServicesDuProfesseur(uint32_t ANumeroProfesseur, TypeListeCardinal& AListe) {
    AListe.Clear();
    for (uint32_t n : ServicesDuProfesseur(Services(), ANumeroProfesseur).GetItems())
        AListe.Append(n);
}

void TService::GetListeDesServicesDeLEleve(uint32_t ANumeroEleve, TypeListeCardinal& AListe) {
    AListe.Clear();
    TBaseXiAmb& base = Base();
    const TParametresAnnee& annee = base.ParametresAnnee();
    TCardinalDynArray numeros;
    base.Requetes<TRequetesServiceNotation>().GetServicesDEleve(ANumeroEleve, false, annee.PremiereDate(),
                                                                annee.DerniereDate(), numeros);
    for (uint32_t n : numeros)
        AListe.Append(n);
}

QString TService::StrLibelleMatiere(uint32_t ANumero) {
    TBaseXiAmb& base = Base();
    const TypeService* s = ANumero ? base.Xi<TXiService>().Contenu(ANumero) : nullptr;
    if (!s)
        return {};
    return s->GenreService == GS_SousMatiere ? LibelleSousMatiere(base, s->NumeroMatiere)
                                             : LibelleMatiere(base, s->NumeroMatiere);
}

QString TService::StrMatiere(uint32_t ANumero) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const TypeService* s = ANumero ? services.Contenu(ANumero) : nullptr;
    if (s && s->GenreService == GS_SousMatiere) {
        const uint32_t pere = services.GetNumeroServicePere(ANumero);
        s = pere != 0 && pere != ANumero ? services.Contenu(pere) : nullptr;
    }
    return s ? LibelleMatiere(base, s->NumeroMatiere) : QString();
}

QString TService::StrSousMatiere(uint32_t ANumero) {
    TBaseXiAmb& base = Base();
    const TypeService* s = ANumero ? base.Xi<TXiService>().Contenu(ANumero) : nullptr;
    return s && s->GenreService == GS_SousMatiere ? LibelleSousMatiere(base, s->NumeroMatiere) : QString();
}

// --- Walks

bool PourChaqueServiceDuProfesseur(TRappelService ARappel, void* AData) {
    return Parcourir(ServicesDuProfesseur(Services(), Courant(Base().Xi<TXiProfesseur>())).GetItems(), ARappel, AData);
}

bool PourChaqueServiceDuProfesseur(uint32_t ANumeroProfesseur, TRappelService ARappel, void* AData) {
    TXiProfesseur& professeurs = Base().Xi<TXiProfesseur>();
    if (ANumeroProfesseur == 0 || !professeurs.Contenu(ANumeroProfesseur))
        return false;
    TCurseurSauve sauve(professeurs);
    professeurs.GestionCourant()->Acceder(ANumeroProfesseur);
    return PourChaqueServiceDuProfesseur(ARappel, AData);
}

bool ParcourirServices(TRappelService ARappel, void* AData) {
    return Parcourir(Services().IndexCle()->Numeros(), ARappel, AData);
}

bool ParcourirServicesDeLaClasseCourante(TRappelService ARappel, void* AData) {
    TCardinalDynArray numeros;
    Services().GetNumerosServicesDeClasse(Courant(Base().Xi<TXiClasse>()), true, numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirServicesDuGroupeCourant(TRappelService ARappel, void* AData) {
    TCardinalDynArray numeros;
    Services().GetNumerosServicesDeGroupe(Courant(Base().Xi<TXiGroupe>()), true, numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirServicesDeLaMatiereCourante(TRappelService ARappel, void* AData) {
    TCardinalDynArray numeros;
    Services().GetNumerosServicesDeMatiere(Courant(Base().Xi<TXiMatiere>()), numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirServicesDeLEleve(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin, TRappelService ARappel,
                               void* AData) {
    TCardinalDynArray numeros;
    Base().Requetes<TRequetesServiceNotation>().GetServicesDEleve(ANumeroEleve, false, ADebut, AFin, numeros);
    return Parcourir(numeros, ARappel, AData);
}

// --- One service

uint32_t NombreSousServices(uint32_t ANumeroService) {
    TXiService& services = Services();
    const TypeService* s = ANumeroService ? services.Contenu(ANumeroService) : nullptr;
    if (!s || s->GenreService != GS_Matiere)
        return 0;
    TCardinalDynArray fils;
    services.GetNumerosServicesFils(ANumeroService, fils);
    uint32_t nombre = 0;
    for (uint32_t n : fils)
        if (const TypeService* f = services.Contenu(n); f && n != ANumeroService && f->GenreService == GS_SousMatiere)
            ++nombre;
    return nombre;
}

bool AllerAuServiceDuGroupe() {
    TXiService& services = Services();
    const uint32_t groupe = services.GetNumeroServiceDuGroupe(Courant(services));
    return groupe != 0 && services.GestionCourant()->Acceder(groupe);
}

bool AllerAuServiceDeRattachement() {
    TXiService& services = Services();
    const uint32_t avant = Courant(services);
    const uint32_t rattachement = avant ? services.GetNumeroServiceRattachement(avant) : 0;
    if (rattachement != 0 && services.GestionCourant()->Acceder(rattachement))
        return true;
    services.GestionCourant()->Acceder(avant);
    return false;
}

TypeEnsembleCardinal ProfesseursDuServiceCourant() {
    TXiService& services = Services();
    const uint32_t numero = Courant(services);
    const TypeService* s = numero ? services.Contenu(numero) : nullptr;
    TypeEnsembleCardinal professeurs;
    if (!s)
        return professeurs;
    if (s->NumeroProfesseur != 0)
        professeurs.Add(s->NumeroProfesseur);
    if (s->EstEnCoEnseignement) {
        TCardinalDynArray sousServices;
        services.GetNumerosSousServices(numero, sousServices);
        for (uint32_t n : sousServices)
            if (const TypeService* ss = services.Contenu(n); ss && ss->NumeroProfesseur != 0)
                professeurs.Add(ss->NumeroProfesseur);
    }
    return professeurs;
}

uint32_t NombreProfesseursDuServiceCourant() { return uint32_t(ProfesseursDuServiceCourant().Count()); }
bool ServiceCourantAPlusieursProfesseurs() { return NombreProfesseursDuServiceCourant() > 1; }

uint32_t OrdreDansReleveDuServiceCourant() {
    // The subjects carry no report order of their own here: -1 stays as it is.
    const TypeService* s = ServiceCourant();
    return s ? s->OrdreDansReleve : 0;
}

bool ServiceCourantVisibleDansReleve() {
    const TypeService* s = ServiceCourant();
    return s && s->VisibleDansReleve;
}

bool ServiceVisibleDansReleve(uint32_t ANumeroService) {
    const TypeService* s = ANumeroService ? Services().Contenu(ANumeroService) : nullptr;
    return s && s->VisibleDansReleve;
}

bool ServiceCourantADesDevoirs() {
    TBaseXiAmb& base = Base();
    const uint32_t numero = Courant(base.Xi<TXiService>());
    if (!numero)
        return false;
    TCardinalDynArray liens;
    base.Xi<TXiRelationDevoirService>().ListerRelationsDeService(numero, liens);
    return !liens.empty();
}

bool ServiceCourantSansDevoir() { return !ServiceCourantADesDevoirs(); }

bool ModifierCoefficientGeneralDuServiceCourant(uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    const uint32_t numero = Courant(services);
    const TypeService* s = numero ? services.Contenu(numero) : nullptr;
    if (!s)
        return false;
    uint32_t periode = ANumeroPeriodeNotation;
    base.Xi<TXiPeriodeNotation>().NormaliserNumeroPeriode(periode);
    // Periods offered only to some levels are not checked against the
    // class's level: no level-period query is available to this unit yet.
    if (s->NumeroClasse != 0)
        return FixerCoefficientDeClasse(base, services.GetNumeroMatiereDuService(*s), s->NumeroClasse, periode,
                                        ACoefficient);
    TCardinalDynArray parties;
    services.GetNumerosServicesParties(numero, parties);
    if (parties.empty())
        return false;
    bool reussi = true;
    for (uint32_t p : parties)
        if (const TypeService* partie = services.Contenu(p); partie && partie->NumeroClasse != 0)
            reussi = FixerCoefficientDeClasse(base, services.GetNumeroMatiereDuService(*partie), partie->NumeroClasse,
                                              periode, ACoefficient) &&
                     reussi;
    return reussi;
}

} // namespace vsm

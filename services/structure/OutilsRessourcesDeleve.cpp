#include "services/structure/OutilsRessourcesDeleve.h"

#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "services/structure/IServiceRelationRessourceEleveAmb.h"
#include "services/structure/ServiceAmb_GestionRessourcesDeleve.h"
#include "services/structure/ServicesStructure.h"
#include "store/commands/ServiceInvocable.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

// Week numbers a domain of the school year may hold.
constexpr int32_t cDerniereSemaineDomaine = 55;

[[noreturn]] void LeverDatesIncoherentes() { throw EErreurDatesIncoherentes(MessageDatesIncoherentes()); }

} // namespace

TDateTime JourAppartenance(TDateTime ADate) {
    if (TXiRelationRessourceEleve::EstDateFinOuverte(ADate))
        return TXiRelationRessourceEleve::cDateFinOuverte;
    return std::trunc(ADate);
}

TOutilsRessourcesDeleve::TOutilsRessourcesDeleve(TServiceBaseTransactionnel* AService, TBaseXiAmb* ABase)
    : FService(AService), FBase(ABase) {}

void TOutilsRessourcesDeleve::NormaliserDates(uint32_t ANumeroEleve, TypeSensChangementRessource ASens,
                                              TDateTime& ADebut, TDateTime& AFin) const {
    const TParametresAnnee& annee = FBase->ParametresAnnee();
    const TDateTime premierJour = std::trunc(annee.PremiereDate());
    const TDateTime dernierJour = std::trunc(annee.DerniereDate());
    TDateTime debut = JourAppartenance(ADebut);
    TDateTime fin = JourAppartenance(AFin);
    if (ASens == TypeSensChangementRessource::Retrait) {
        if (debut <= premierJour)
            debut = 0;
        if (fin >= dernierJour)
            fin = TXiRelationRessourceEleve::cDateFinOuverte;
    } else {
        const TXiEleve& eleves = FBase->Xi<TXiEleve>();
        // A missing student has no entry date: the change is refused below.
        debut = std::max({debut, JourAppartenance(eleves.GetDateEntreeEtablissement(ANumeroEleve)), premierJour});
        fin = std::min(fin, dernierJour);
        TypeEleve eleve;
        if (eleves.LireArticleSiExiste(ANumeroEleve, eleve) && eleve.DateSortieEtablissement > 0 &&
            eleve.DateSortieEtablissement < fin)
            fin = std::trunc(eleve.DateSortieEtablissement);
    }
    if (debut > fin)
        LeverDatesIncoherentes();
    ADebut = debut;
    AFin = fin;
}

void TOutilsRessourcesDeleve::SurLeDomaine(const TypeDomaine& ADomaine,
                                           const std::function<void(TDateTime ADebut, TDateTime AFin)>& AEntreLesDates,
                                           bool AIgnorerEchecSemaine) const {
    const TParametresAnnee& annee = FBase->ParametresAnnee();
    const TDateTime dernierJour = std::trunc(annee.DerniereDate());
    FService->ExecuterEnTransaction([&] {
        for (int32_t semaine = 1; semaine <= cDerniereSemaineDomaine; ++semaine) {
            if (!ADomaine.Contient(semaine))
                continue;
            TypeDomaine une;
            une.AjouterSemaine(semaine);
            TDateTime debut = 0, fin = 0;
            annee.DatesDuDomaine(une, debut, fin);
            try {
                AEntreLesDates(debut, fin);
            } catch (const Exception&) {
                if (!AIgnorerEchecSemaine)
                    throw;
            }
            if (std::trunc(fin) >= dernierJour)
                break;
        }
    });
}

void TOutilsRessourcesDeleve::FusionnerRelationsContigues(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                          uint32_t ANumeroRessource, TDateTime ADebut,
                                                          TDateTime AFin) const {
    const TXiRelationRessourceEleve& relations = FBase->Xi<TXiRelationRessourceEleve>();
    const TCardinalDynArray numeros = relations.GetNumerosRelationsRessourceEleveSurPeriode(
        AGenre, ANumeroRessource, ANumeroEleve, ADebut - 1, AFin + 1);
    IPtr<IServiceRelationRessourceEleveAmb> service =
        ServiceRequis<IServiceRelationRessourceEleveAmb>(FService->ListeProxies());
    for (int32_t i = 0; i + 1 < numeros.Length(); ++i) {
        TypeRelationRessourceEleve precedente, suivante;
        relations.LireArticle(numeros[i], precedente);
        relations.LireArticle(numeros[i + 1], suivante);
        if (precedente.DateFin + 1 != suivante.DateDebut)
            continue;
        service->Detruire(numeros[i]);
        ModifierDebutRelation(numeros[i + 1], false, precedente.DateDebut);
    }
}

void TOutilsRessourcesDeleve::ModifierDebutRelation(uint32_t ANumeroRelation, bool ACascade, TDateTime ADate) const {
    FService->ExecuterEnTransaction([&] {
        const TXiRelationRessourceEleve& relations = FBase->Xi<TXiRelationRessourceEleve>();
        IPtr<IServiceRelationRessourceEleveAmb> service =
            ServiceRequis<IServiceRelationRessourceEleveAmb>(FService->ListeProxies());
        TypeRelationRessourceEleve relation;
        relations.LireArticle(ANumeroRelation, relation);
        // Never a stay that starts after it ends.
        if (ADate > relation.DateFin)
            LeverDatesIncoherentes();
        if (ACascade && relation.GenreRessource == TypeGenreRessource::Classe) {
            const TCardinalDynArray parties = relations.GetRelationsEleveDeGenreSurPeriode(
                relation.NumeroEleve, TypeGenreRessource::PartieDivision, relation.DateDebut, relation.DateFin);
            for (const uint32_t partie : parties)
                if (relations.Contenu(partie)->DateDebut < ADate)
                    ModifierDebutRelation(partie, false, ADate);
        }
        relation.DateDebut = ADate;
        service->Modifier(ANumeroRelation, relation);
    });
}

} // namespace vsm

#include "services/people/ImplServiceAmb_RelationEleveResponsable.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"
#include "services/grades/OperationTableauServices.h"
#include "services/staff/OutilsServicesRelation.h"

#include <algorithm>
#include <iterator>

namespace vsm {

namespace {

std::vector<uint32_t> VersVecteur(const std::set<uint32_t>& AEnsemble) {
    return std::vector<uint32_t>(AEnsemble.begin(), AEnsemble.end());
}

std::set<uint32_t> Restreindre(const std::set<uint32_t>& AEnsemble,
                               const std::optional<std::set<uint32_t>>& ARetenus) {
    if (!ARetenus)
        return AEnsemble;
    std::set<uint32_t> resultat;
    std::set_intersection(AEnsemble.begin(), AEnsemble.end(), ARetenus->begin(), ARetenus->end(),
                          std::inserter(resultat, resultat.end()));
    return resultat;
}

} // namespace

TServiceRelationEleveResponsable::TServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase),
      FRelations(ABase->Xi<TXiRelationEleveResponsable>()) {}

void TServiceRelationEleveResponsable::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationEleveResponsable>();
    auto* relations = &FRelations;
    auto* eleves = &FBase->Xi<TXiEleve>();
    auto* responsables = &FBase->Xi<TXiResponsable>();
    auto* liens = &FBase->Xi<TXiLienParente>();
    // The whole relation of CreerSurModele and ModifierSurModele keeps the
    // record serializer of the description: the tables do not offer their
    // stored layout to the invocation layer yet.
    LierNumerosArticlesRelation(
        info.get(),
        {{"CreerSurModele", "ANumeroCree", relations},
         {"Creer", "ANumeroEleve", eleves},
         {"Creer", "ANumeroResponsable", responsables},
         {"Creer", "ANumeroCree", relations},
         {"ModifierSurModele", "ANumeroRelationEleveResponsable", relations},
         {"ModifierLienParente", "ANumeroLienParente", liens},
         {"ModifierLienParenteTableau", "ANumeroLienParente", liens},
         {"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves", "ATableauEleves.Elements",
          eleves},
         {"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables", "ATableauResponsables.Elements",
          responsables},
         {"CreerAvecInfosComplet", "ANumeroEleve", eleves},
         {"CreerAvecInfosComplet", "ANumeroResponsable", responsables},
         {"CreerAvecInfosComplet", "ANumeroLienParente", liens},
         {"CreerAvecInfosComplet", "ANumeroCree", relations},
         {"ModifierResponsable", "ANumeroResponsable", responsables},
         {"PermuterResponsablesLegaux", "ANumeroEleve", eleves},
         {"PermuterResponsablesLegauxDesEleves", "ANumerosEleves.Elements", eleves}});
    for (const char* champ : {"DestinataireBulletin", "DestinataireInfosEleve", "DestinataireInfosProfesseur",
                              "DestinataireInfosRencontre", "LienParente", "ResponsableLegal", "AccesEspaceParents"}) {
        const QByteArray simple = QByteArray("Modifier") + champ;
        const QByteArray tableau = simple + "Tableau";
        LierNumerosArticlesRelation(info.get(), {{simple.constData(), "ANumeroRelationEleveResponsable", relations},
                                                 {tableau.constData(), "ATableauRelationsEleveResponsable.Elements",
                                                  relations}});
    }
    LierNumerosArticlesRelation(info.get(),
                                {{"ModifierResponsable", "ANumeroRelationEleveResponsable", relations},
                                 {"Supprimer", "ANumeroRelationEleveResponsable", relations},
                                 {"SupprimerTableau", "ATableauRelationsEleveResponsable.Elements", relations}});
    AjouterProxyGenerique(info, 10);
}

// --- Creation and whole records

void TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                                      uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
    FBase->Xi<TXiEleve>().VerifierArticle(ANumeroEleve);
    FBase->Xi<TXiResponsable>().VerifierArticle(ANumeroResponsable);
    TypeRelationEleveResponsable relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroEleve = ANumeroEleve;
    relation.NumeroResponsable = ANumeroResponsable;
    relation.ResponsableLegal = AResponsableLegal;
    relation.AccesEspaceParents = AResponsableLegal == 1 || AResponsableLegal == 2;
    if (AResponsableLegal == 1) {
        relation.DestinataireBulletin = true;
        relation.DestinataireInfosEleve = true;
        relation.DestinataireInfosProfesseur = false;
    }
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationEleveResponsable::CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                                             uint32_t ANumeroLienParente, bool ADestinataireBulletin,
                                                             bool ADestinataireInfosEleve,
                                                             bool ADestinataireInfosProfesseur,
                                                             bool ADestinataireInfosRencontre,
                                                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
    TypeRelationEleveResponsable relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroEleve = ANumeroEleve;
    relation.NumeroResponsable = ANumeroResponsable;
    relation.NumeroLienParente = ANumeroLienParente;
    relation.DestinataireBulletin = ADestinataireBulletin;
    relation.DestinataireInfosEleve = ADestinataireInfosEleve;
    relation.DestinataireInfosProfesseur = ADestinataireInfosProfesseur;
    relation.DestinataireInfosRencontre = ADestinataireInfosRencontre;
    relation.ResponsableLegal = AResponsableLegal;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationEleveResponsable::ModifierSurModele(uint32_t ANumeroRelationEleveResponsable,
                                                         TypeRelationEleveResponsable& ARelationEleveResponsable) {
    TypeRelationEleveResponsable stocke;
    FRelations.LireArticle(ANumeroRelationEleveResponsable, stocke);
    ARelationEleveResponsable.Ident = stocke.Ident;
    FRelations.Modifier(ANumeroRelationEleveResponsable, ARelationEleveResponsable);
}

// --- Single fields and their arrays

void TServiceRelationEleveResponsable::Changer(
    uint32_t ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChangement) {
    TypeRelationEleveResponsable relation;
    FRelations.LireArticle(ANumero, relation);
    AChangement(relation);
    FRelations.Modifier(ANumero, relation);
}

void TServiceRelationEleveResponsable::ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable,
                                                                    bool ADestinataireBulletin) {
    Changer(ANumeroRelationEleveResponsable,
            [&](TypeRelationEleveResponsable& R) { R.DestinataireBulletin = ADestinataireBulletin; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireBulletinTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierDestinataireBulletin(N, ADestinataireBulletin); });
}

void TServiceRelationEleveResponsable::ModifierDestinataireInfosEleve(uint32_t ANumeroRelationEleveResponsable,
                                                                      bool ADestinataireInfosEleve) {
    Changer(ANumeroRelationEleveResponsable,
            [&](TypeRelationEleveResponsable& R) { R.DestinataireInfosEleve = ADestinataireInfosEleve; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireInfosEleveTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireInfosEleve,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierDestinataireInfosEleve(N, ADestinataireInfosEleve); });
}

void TServiceRelationEleveResponsable::ModifierDestinataireInfosProfesseur(uint32_t ANumeroRelationEleveResponsable,
                                                                           bool ADestinataireInfosProfesseur) {
    Changer(ANumeroRelationEleveResponsable,
            [&](TypeRelationEleveResponsable& R) { R.DestinataireInfosProfesseur = ADestinataireInfosProfesseur; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireInfosProfesseurTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireInfosProfesseur,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierDestinataireInfosProfesseur(N, ADestinataireInfosProfesseur); });
}

void TServiceRelationEleveResponsable::ModifierDestinataireInfosRencontre(uint32_t ANumeroRelationEleveResponsable,
                                                                          bool ADestinataireInfosRencontre) {
    ModifierArticle(FRelations, ANumeroRelationEleveResponsable,
                    [&](TypeRelationEleveResponsable& R) { R.DestinataireInfosRencontre = ADestinataireInfosRencontre; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireInfosRencontreTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireInfosRencontre,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierDestinataireInfosRencontre(N, ADestinataireInfosRencontre); });
}

void TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroLienParente) {
    if (ANumeroLienParente != 0)
        FBase->Xi<TXiLienParente>().VerifierArticle(ANumeroLienParente);
    Changer(ANumeroRelationEleveResponsable,
            [&](TypeRelationEleveResponsable& R) { R.NumeroLienParente = ANumeroLienParente; });
}

IPtr<IResultat>
TServiceRelationEleveResponsable::ModifierLienParenteTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                             uint32_t ANumeroLienParente,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierLienParente(N, ANumeroLienParente); });
}

void TServiceRelationEleveResponsable::ModifierResponsableLegal(uint32_t ANumeroRelationEleveResponsable,
                                                                uint32_t AResponsableLegal) {
    Changer(ANumeroRelationEleveResponsable,
            [&](TypeRelationEleveResponsable& R) { R.ResponsableLegal = AResponsableLegal; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierResponsableLegalTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, uint32_t AResponsableLegal,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierResponsableLegal(N, AResponsableLegal); });
}

void TServiceRelationEleveResponsable::ModifierAccesEspaceParents(uint32_t ANumeroRelationEleveResponsable,
                                                                  bool AAccesEspaceParents) {
    Changer(ANumeroRelationEleveResponsable,
            [&](TypeRelationEleveResponsable& R) { R.AccesEspaceParents = AAccesEspaceParents; });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierAccesEspaceParentsTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool AAccesEspaceParents,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption,
                              [&](uint32_t N) { ModifierAccesEspaceParents(N, AAccesEspaceParents); });
}

void TServiceRelationEleveResponsable::ModifierResponsable(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroResponsable) {
    ModifierArticle(FRelations, ANumeroRelationEleveResponsable,
                    [&](TypeRelationEleveResponsable& R) { R.NumeroResponsable = ANumeroResponsable; });
}

// --- Bulk recomputations

bool TServiceRelationEleveResponsable::CommeResponsableLegal1(const TypeRelationEleveResponsable& ARelation) {
    const uint32_t legal1 = FRelations.NumeroResponsableLegal1(ARelation.NumeroEleve);
    return legal1 == 0 || FBase->Xi<TXiResponsable>().AdresseDifferente(legal1, ARelation.NumeroResponsable);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinataires(
    const std::optional<std::set<uint32_t>>& ARelationsRetenues) {
    auto& eleves = FBase->Xi<TXiEleve>();
    std::set<uint32_t> oui, rencontreOui, non, rencontreNon;
    for (const uint32_t numero : FRelations.Numeros()) {
        const TypeRelationEleveResponsable& relation = *FRelations.Contenu(numero);
        if (relation.ResponsableLegal == 1 || (relation.ResponsableLegal == 2 && CommeResponsableLegal1(relation))) {
            oui.insert(numero);
            rencontreOui.insert(numero);
        } else if (relation.ResponsableLegal == 2) {
            non.insert(numero);
            if (eleves.GetRencontresSepareesDesResponsables(relation.NumeroEleve))
                rencontreOui.insert(numero);
            else
                rencontreNon.insert(numero);
        }
    }
    oui = Restreindre(oui, ARelationsRetenues);
    rencontreOui = Restreindre(rencontreOui, ARelationsRetenues);
    non = Restreindre(non, ARelationsRetenues);
    rencontreNon = Restreindre(rencontreNon, ARelationsRetenues);

    // The guardian side waits for the guardian service: the guardians of the
    // links in oui (with rank 1 or counted as such) get DestinataireInfosGenerales
    // true, every other guardian false (ModifierDestinataireInfosGeneralesTableau),
    // and a guardian of a link in oui or rencontreOui who does not accept paper
    // mail gets it allowed (ModifierAutorisationCourrierPapierTableau); both
    // limited, for the restricted forms, to the guardians of the retained links.
    const auto option = OOT_ContinuerSiErreur;
    if (!oui.empty()) {
        ModifierDestinataireBulletinTableau(VersVecteur(oui), true, option);
        ModifierDestinataireInfosEleveTableau(VersVecteur(oui), true, option);
    }
    if (!rencontreOui.empty())
        ModifierDestinataireInfosRencontreTableau(VersVecteur(rencontreOui), true, option);
    if (!non.empty()) {
        ModifierDestinataireBulletinTableau(VersVecteur(non), false, option);
        ModifierDestinataireInfosEleveTableau(VersVecteur(non), false, option);
    }
    if (!rencontreNon.empty())
        ModifierDestinataireInfosRencontreTableau(VersVecteur(rencontreNon), false, option);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() {
    ReinitialiserDestinataires(std::nullopt);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
    const std::vector<uint32_t>& ATableauEleves) {
    std::set<uint32_t> retenues;
    for (const uint32_t eleve : ATableauEleves)
        for (const uint32_t relation : FRelations.ListerParEleve(eleve))
            retenues.insert(relation);
    ReinitialiserDestinataires(retenues);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
    const std::vector<uint32_t>& ATableauResponsables) {
    std::set<uint32_t> retenues;
    for (const uint32_t responsable : ATableauResponsables)
        for (const uint32_t relation : FRelations.ListerParResponsable(responsable))
            retenues.insert(relation);
    ReinitialiserDestinataires(retenues);
}

void TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents() {
    std::vector<uint32_t> acces, sansAcces;
    for (const uint32_t numero : FRelations.Numeros()) {
        const TypeRelationEleveResponsable& relation = *FRelations.Contenu(numero);
        const bool avecAcces =
            relation.ResponsableLegal == 1 || (relation.ResponsableLegal == 2 && CommeResponsableLegal1(relation));
        (avecAcces ? acces : sansAcces).push_back(numero);
    }
    if (!acces.empty())
        ModifierAccesEspaceParentsTableau(acces, true, OOT_ContinuerSiErreur);
    if (!sansAcces.empty())
        ModifierAccesEspaceParentsTableau(sansAcces, false, OOT_ContinuerSiErreur);
}

// --- Deletion and swap

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable) {
    FRelations.VerifierArticle(ANumeroRelationEleveResponsable);
    ExecuterEnTransaction([&] {
        // Waiting for the guardian service: when this is the guardian's last
        // link and he has a single-sign-on login, his record is written back
        // without it (IServiceResponsable.ModifierSurModele) and the login,
        // when it still exists, deleted through the login service.
        FRelations.Supprimer(ANumeroRelationEleveResponsable);
    });
}

IPtr<IResultat>
TServiceRelationEleveResponsable::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                   TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations,
                              ATableauRelationsEleveResponsable, AOption, [&](uint32_t N) { Supprimer(N); });
}

void TServiceRelationEleveResponsable::PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                                                  uint32_t AResponsableLegal2) {
    const uint32_t numero1 = FRelations.RelationDuResponsableLegal(ANumeroEleve, AResponsableLegal1);
    const uint32_t numero2 = FRelations.RelationDuResponsableLegal(ANumeroEleve, AResponsableLegal2);
    TypeRelationEleveResponsable relation1, relation2;
    FRelations.LireArticle(numero1, relation1);
    FRelations.LireArticle(numero2, relation2);
    // A rank swapped with itself: nothing to exchange (deleting the one link
    // twice would fail).
    if (numero1 == numero2)
        return;
    relation1.ResponsableLegal = AResponsableLegal2;
    relation2.ResponsableLegal = AResponsableLegal1;
    ExecuterEnTransaction([&] {
        FRelations.Supprimer(numero1);
        FRelations.Supprimer(numero2);
        uint32_t cree = 0;
        CreerSurModele(relation1, cree);
        CreerSurModele(relation2, cree);
    });
}

IPtr<IResultat> TServiceRelationEleveResponsable::PermuterResponsablesLegauxDesEleves(
    const std::vector<uint32_t>& ANumerosEleves, uint32_t AResponsableLegal1, uint32_t AResponsableLegal2,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FBase->Xi<TXiEleve>(), ANumerosEleves,
                              AOption, [&](uint32_t N) {
                                  PermuterResponsablesLegaux(N, AResponsableLegal1, AResponsableLegal2);
                              });
}

} // namespace vsm

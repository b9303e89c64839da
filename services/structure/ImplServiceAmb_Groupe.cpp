#include "services/structure/ImplServiceAmb_Groupe.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_Niveau.h"
#include "services/grades/OperationTableauServices.h"
#include "services/structure/ServicesStructure.h"

namespace vsm {

TServiceGroupe::TServiceGroupe(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FGroupes(ABase->Xi<TXiGroupe>()) {}

void TServiceGroupe::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceGroupe>();
    TXiClientServeur_* groupes = &FGroupes;
    TXiClientServeur_* niveaux = &FBaseAmb->Xi<TXiNiveau>();
    TXiClientServeur_* contrats = &FBaseAmb->Xi<TXiContrat>();
    // AGroupe keeps the record serializer of the description: the tables do
    // not offer their stored layout to the invocation layer yet.
    LierNumerosArticles(info.get(),
                        {
                            {"CreerSurModele", "ANumeroCree", groupes},
                            {"Creer", "ANumeroCree", groupes},
                            {"CreerParRepartition", "ANumeroCree", groupes},
                            {"ModifierNomTEV", "ANumeroGroupe", groupes},
                            {"ModifierNomKORVANE", "ANumeroGroupe", groupes},
                            {"ReinitialiserNomKORVANETableau", "ATableauGroupes.Elements", groupes},
                            {"ModifierEffectif", "ANumeroGroupe", groupes},
                            {"ModifierEffectifTableau", "ATableauGroupes.Elements", groupes},
                            {"ModifierNiveau", "ANumeroGroupe", groupes},
                            {"ModifierNiveau", "ANumeroNiveau", niveaux},
                            {"ModifierNiveauTableau", "ATableauGroupes.Elements", groupes},
                            {"ModifierNiveauTableau", "ANumeroNiveau", niveaux},
                            {"ModifierGroupeGEP", "ANumeroGroupe", groupes},
                            {"ModifierGroupeGEP", "ANumeroGroupeGEP", &FBaseAmb->Xi<TXiGroupeGEP>()},
                            {"ModifierNomGroupeGEP", "ANumeroGroupe", groupes},
                            {"ModifierContrat", "ANumeroGroupe", groupes},
                            {"ModifierContrat", "ANumeroContrat", contrats},
                            {"ModifierContratTableau", "ATableauGroupes.Elements", groupes},
                            {"ModifierContratTableau", "ANumeroContrat", contrats},
                            {"ModifierMAJAutoDepuisTEV", "ANumeroGroupe", groupes},
                            {"ModifierGenreNotation", "ANumeroGroupe", groupes},
                            {"ActualiserGenreNotation", "ANumeroGroupe", groupes},
                        });
    AjouterProxyGenerique(info, 10);
}

uint32_t TServiceGroupe::NiveauStandardDuNom(const QString& ANom) const {
    return FBaseAmb->Xi<TXiNiveau>().GetNiveauStandardDeLibelle(ANom);
}

// ---- Creation ----------------------------------------------------------------

void TServiceGroupe::CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) {
    ANumeroCree = FGroupes.Creer(AGroupe);
}

void TServiceGroupe::Creer(const QString& ANom, bool ACreeParTEV, bool AMAJAutoDepuisTEV, uint32_t& ANumeroCree) {
    TypeGroupe groupe;
    FGroupes.InitialiserArticle(groupe);
    if (ACreeParTEV) {
        groupe.NomTEV = ANom;
        groupe.NomKORVANE = FGroupes.GetNomKORVANEUnique(ANom, 0);
        groupe.NumeroNiveau = NiveauStandardDuNom(ANom);
    } else {
        groupe.NomKORVANE = ANom;
        groupe.NomTEV = FGroupes.GetNomTEVUnique(ANom, 0);
    }
    groupe.CreeDansTEV = ACreeParTEV;
    groupe.MAJAutoDepuisTEV = AMAJAutoDepuisTEV;
    groupe.GenreNotation = TypeGenreNotation::Aucun;
    ANumeroCree = FGroupes.Creer(groupe);
}

void TServiceGroupe::CreerParRepartition(const QString& ANom, uint32_t& ANumeroCree) {
    TypeGroupe groupe;
    FGroupes.InitialiserArticle(groupe);
    groupe.NomTEV = ANom;
    groupe.NomKORVANE = FGroupes.GetNomKORVANEUnique(ANom, 0);
    groupe.CreeDansTEV = true;
    groupe.CreeParRepartition = true;
    groupe.NumeroNiveau = NiveauStandardDuNom(ANom);
    FGroupes.VerifierReferences(&groupe);
    ANumeroCree = FGroupes.Creer(groupe);
}

// ---- Names ---------------------------------------------------------------------

void TServiceGroupe::ModifierNomTEV(uint32_t ANumeroGroupe, const QString& ANomTEV) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) {
        // A grades name set by hand stays: it follows only when it is the
        // timetable name itself or the name derived from it.
        const bool suit =
            AGroupe.NomTEV.compare(AGroupe.NomKORVANE, Qt::CaseInsensitive) == 0 ||
            AGroupe.NomKORVANE.compare(FGroupes.GetNomKORVANEUnique(AGroupe.NomTEV, ANumeroGroupe),
                                       Qt::CaseInsensitive) == 0;
        if (suit)
            AGroupe.NomKORVANE = FGroupes.GetNomKORVANEUnique(ANomTEV, ANumeroGroupe);
        AGroupe.NomTEV = ANomTEV;
    });
}

void TServiceGroupe::ModifierNomKORVANE(uint32_t ANumeroGroupe, const QString& ANomKORVANE) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) {
        if (!AGroupe.CreeDansTEV)
            AGroupe.NomTEV = FGroupes.GetNomTEVUnique(ANomKORVANE, ANumeroGroupe);
        AGroupe.NomKORVANE = ANomKORVANE;
    });
}

IPtr<IResultat> TServiceGroupe::ReinitialiserNomKORVANETableau(const std::vector<uint32_t>& ATableauGroupes,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FGroupes, ATableauGroupes, AOption,
        [&](uint32_t ANumero) {
            TypeGroupe groupe;
            FGroupes.LireArticle(ANumero, groupe);
            ModifierNomKORVANE(ANumero, FGroupes.GetNomKORVANEUnique(groupe.NomTEV, ANumero));
        },
        false);
}

// ---- Settings ------------------------------------------------------------------

void TServiceGroupe::ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) { AGroupe.Effectif = AEffectif; });
}

IPtr<IResultat> TServiceGroupe::ModifierEffectifTableau(const std::vector<uint32_t>& ATableauGroupes,
                                                        uint32_t AEffectif, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FGroupes, ATableauGroupes, AOption,
        [&](uint32_t ANumero) { ModifierEffectif(ANumero, AEffectif); }, false);
}

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) {
        FBaseAmb->Xi<TXiNiveau>().VerifierArticle(ANumeroNiveau, true);
        AGroupe.NumeroNiveau = ANumeroNiveau;
    });
}

IPtr<IResultat> TServiceGroupe::ModifierNiveauTableau(const std::vector<uint32_t>& ATableauGroupes,
                                                      uint32_t ANumeroNiveau, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FGroupes, ATableauGroupes, AOption,
        [&](uint32_t ANumero) { ModifierNiveau(ANumero, ANumeroNiveau); }, false);
}

void TServiceGroupe::ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) {
        const TXiGroupeGEP& groupesGEP = FBaseAmb->Xi<TXiGroupeGEP>();
        groupesGEP.VerifierArticle(ANumeroGroupeGEP, true);
        AGroupe.NumeroGroupeGEP = ANumeroGroupeGEP;
        AGroupe.NomGroupeGEP = ANumeroGroupeGEP ? groupesGEP.Contenu(ANumeroGroupeGEP)->Nom : QString();
    });
}

void TServiceGroupe::ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const QString& ANomGroupeGEP) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) { AGroupe.NomGroupeGEP = ANomGroupeGEP; });
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) {
        FBaseAmb->Xi<TXiContrat>().VerifierArticle(ANumeroContrat, true);
        AGroupe.NumeroContrat = ANumeroContrat;
    });
}

IPtr<IResultat> TServiceGroupe::ModifierContratTableau(const std::vector<uint32_t>& ATableauGroupes,
                                                       uint32_t ANumeroContrat, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FGroupes, ATableauGroupes, AOption,
        [&](uint32_t ANumero) { ModifierContrat(ANumero, ANumeroContrat); }, false);
}

void TServiceGroupe::ModifierMAJAutoDepuisTEV(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTEV) {
    ModifierArticle(FGroupes, ANumeroGroupe,
                    [&](TypeGroupe& AGroupe) { AGroupe.MAJAutoDepuisTEV = AMAJAutoDepuisTEV; });
}

void TServiceGroupe::ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) {
    ModifierArticle(FGroupes, ANumeroGroupe, [&](TypeGroupe& AGroupe) { AGroupe.GenreNotation = AGenreNotation; });
}

void TServiceGroupe::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
    VerifierArticleModifiable(&FGroupes, ANumeroGroupe);
    ModifierGenreNotation(ANumeroGroupe, FBaseAmb->Requetes<TRequetesGroupe>().GetGenreNotationDeGroupe(ANumeroGroupe));
}

IPtr<IResultat> TServiceGroupe::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> groupes;
    for (const uint32_t n : FGroupes.Numeros())
        if (n != FGroupes.NumeroGroupeVide())
            groupes.push_back(n);
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FGroupes, groupes, AOption,
                              [&](uint32_t ANumero) { ModifierNomGroupeGEP(ANumero, QString()); });
}

} // namespace vsm

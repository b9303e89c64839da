#include "services/structure/ImplServiceAmb_PartieDeClasse.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "services/people/ExceptionsServices.h"
#include "services/structure/IServicePartition.h"
#include "services/structure/IServiceRelationPartiesDeClasse.h"
#include "services/structure/ServicesStructure.h"

#include <algorithm>

namespace vsm {

TServicePartieDeClasse::TServicePartieDeClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                               TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FParties(ABase->Xi<TXiPartieDeClasse>()) {}

void TServicePartieDeClasse::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServicePartieDeClasse>();
    TXiClientServeur_* parties = &FParties;
    TXiClientServeur_* classes = &FBaseAmb->Xi<TXiClasse>();
    TXiClientServeur_* partitions = &FBaseAmb->Xi<TXiPartition>();
    LierNumerosArticles(info.get(),
                        {
                            {"CreerSurModele", "ANumeroCree", parties},
                            {"Creer", "ANumeroClasse", classes},
                            {"Creer", "ANumeroPartition", partitions},
                            {"Creer", "ANumeroCree", parties},
                            {"CreerParGenerationAuto", "ANumeroClasse", classes},
                            {"CreerParGenerationAuto", "ANumeroPartition", partitions},
                            {"CreerParGenerationAuto", "ANumeroCree", parties},
                            {"ModifierNom", "ANumeroPartieDeClasse", parties},
                            {"ModifierEffectif", "ANumeroPartieDeClasse", parties},
                            {"ModifierEffectifTableau", "ATableauPartiesDeClasse.Elements", parties},
                            {"ModifierHorsEnseignement", "ANumeroPartieDeClasse", parties},
                            {"ModifierGenerationAutomatique", "ANumeroPartieDeClasse", parties},
                            {"ModifierGenerationAutomatiqueMatiere", "ANumeroPartieDeClasse", parties},
                            {"ModifierGenerationAutomatiqueMatiere", "ANumeroMatiere",
                             &FBaseAmb->Xi<TXiMatiere>()},
                            {"ModifierDivisionGEP", "ANumeroPartieDeClasse", parties},
                            {"ModifierDivisionGEP", "ANumeroDivisionGEP", &FBaseAmb->Xi<TXiDivisionGEP>()},
                            {"ModifierNomDivisionGEP", "ANumeroPartieDeClasse", parties},
                            {"Supprimer", "ANumeroPartieDeClasse", parties},
                            {"SupprimerTableau", "ATableauPartiesDeClasse.Elements", parties},
                        });
    AjouterProxyGenerique(info, 10);
}

bool TServicePartieDeClasse::ValeurGenerationAcceptee(TypeGenreGenerationAutomatiquePartie AGenre,
                                                      uint32_t AValeur) const {
    switch (AGenre) {
    case GAPMatiere:
        return AValeur != 0 && FBaseAmb->Xi<TXiMatiere>().ExisteArticle(AValeur);
    case GAPDedoublement:
    case GAPFillesGarcons:
        return AValeur == 1 || AValeur == 2;
    case GAPUnTiersDeuxTiers:
        return false;
    case GAPAucun:
    case GAPAutre:
    case GAPKorvaneNonGAEV:
    case GAKorvaneGAEV:
    case GAPSconet:
        return AValeur == 0;
    }
    return false;
}

// ---- Creation ----------------------------------------------------------------

uint32_t TServicePartieDeClasse::CreerPartie(TypePartieDeClasse& APartie) {
    uint32_t numero = 0;
    ExecuterEnTransaction([&] {
        numero = FParties.Creer(APartie);
        TCardinalDynArray soeurs;
        FParties.GetNumerosDePartition(APartie.NumeroPartition, soeurs);
        if (APartie.NumeroPartition != 0 && soeurs.size() == 1)
            ServiceRequis<IServicePartition>(ListeProxies())->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
        // The new class part is linked to the class parts of the class's other
        // partitions (obligatory links with the GAEV ones) by the class-part
        // link management service, once it exists: until then it has no link.
    });
    return numero;
}

void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) {
    FParties.VerifierReferences(&APartieDeClasse);
    ANumeroCree = CreerPartie(APartieDeClasse);
}

void TServicePartieDeClasse::Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                   bool AOptionsCreerRelations, uint32_t& ANumeroCree) {
    TypePartieDeClasse partie;
    FParties.InitialiserArticle(partie);
    partie.Nom = ANom;
    partie.NumeroClasse = ANumeroClasse;
    partie.NumeroPartition = ANumeroPartition;
    FParties.VerifierReferences(&partie);
    // AOptionsCreerRelations asks for the links to the other partitions'
    // class parts, which wait for the class-part link management service.
    (void)AOptionsCreerRelations;
    ANumeroCree = CreerPartie(partie);
}

void TServicePartieDeClasse::CreerParGenerationAuto(const QString& ANom, uint32_t ANumeroClasse,
                                                    uint32_t ANumeroPartition,
                                                    TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                                                    uint32_t AValeurGeneration, uint32_t& ANumeroCree) {
    if (!ValeurGenerationAcceptee(AGenreGenerationAutomatique, AValeurGeneration))
        throw EArgumentInvalide(QStringLiteral("valeur génération invalide"));
    TypePartieDeClasse partie;
    FParties.InitialiserArticle(partie);
    partie.Nom = ANom;
    partie.NumeroClasse = ANumeroClasse;
    partie.NumeroPartition = ANumeroPartition;
    partie.GenerationAutomatique = AGenreGenerationAutomatique;
    partie.ValeurGeneration = AValeurGeneration;
    FParties.VerifierReferences(&partie);
    ANumeroCree = CreerPartie(partie);
}

// ---- Changes -------------------------------------------------------------------

void TServicePartieDeClasse::ModifierNom(uint32_t ANumeroPartieDeClasse, const QString& ANom) {
    ModifierArticle(FParties, ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) { APartie.Nom = ANom; });
}

void TServicePartieDeClasse::ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) {
    ModifierArticle(FParties, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse& APartie) { APartie.Effectif = AEffectif; });
}

IPtr<IResultat> TServicePartieDeClasse::ModifierEffectifTableau(const std::vector<uint32_t>& ATableauPartiesDeClasse,
                                                                uint32_t AEffectif,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FParties, ATableauPartiesDeClasse, AOption,
        [&](uint32_t ANumero) { ModifierEffectif(ANumero, AEffectif); }, false);
}

void TServicePartieDeClasse::ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) {
    ModifierArticle(FParties, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse& APartie) { APartie.HorsEnseignement = AHorsEnseignement; });
}

void TServicePartieDeClasse::ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                                           TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                                           uint32_t AValeurGeneration) {
    if (AGenerationAutomatique == GAPMatiere)
        return;
    TypePartieDeClasse partie;
    FParties.LireArticle(ANumeroPartieDeClasse, partie);
    partie.GenerationAutomatique = AGenerationAutomatique;
    partie.ValeurGeneration = AValeurGeneration;
    FParties.Modifier(ANumeroPartieDeClasse, partie);
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                                                  uint32_t ANumeroMatiere) {
    FBaseAmb->Xi<TXiMatiere>().VerifierArticle(ANumeroMatiere);
    TypePartieDeClasse partie;
    FParties.LireArticle(ANumeroPartieDeClasse, partie);
    partie.GenerationAutomatique = GAPMatiere;
    partie.ValeurGeneration = ANumeroMatiere;
    FParties.Modifier(ANumeroPartieDeClasse, partie);
}

void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                                                 bool AUpdateNomDivisionGEP) {
    const TXiDivisionGEP& divisions = FBaseAmb->Xi<TXiDivisionGEP>();
    divisions.VerifierArticle(ANumeroDivisionGEP, true);
    TypePartieDeClasse partie;
    FParties.LireArticle(ANumeroPartieDeClasse, partie);
    partie.NumeroDivisionGEP = ANumeroDivisionGEP;
    if (ANumeroDivisionGEP != 0) {
        const auto* division = divisions.Contenu(ANumeroDivisionGEP);
        if (AUpdateNomDivisionGEP)
            partie.NomDivisionGEP = division->Nom;
        if (partie.Effectif == 0)
            partie.Effectif = division->Effectif;
    } else if (AUpdateNomDivisionGEP) {
        partie.NomDivisionGEP.clear();
    }
    FParties.Modifier(ANumeroPartieDeClasse, partie);
}

void TServicePartieDeClasse::ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse, const QString& ANomDivisionGEP) {
    ModifierArticle(FParties, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse& APartie) { APartie.NomDivisionGEP = ANomDivisionGEP; });
}

// ---- Deletion ------------------------------------------------------------------

void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) {
    (void)AGestionParEleve;
    VerifierArticleSupprimable(&FParties, ANumeroPartieDeClasse);
    TypePartieDeClasse partie;
    FParties.LireArticle(ANumeroPartieDeClasse, partie);
    ExecuterEnTransaction([&] {
        // Still left to their services once they exist: the students' stays
        // in the class part (membership management), the group components
        // (group-component management), the class part's place in courses
        // (course resources), its violations, resource modifications,
        // publications, resource absences and staff-resource relations. While
        // one of them refers to the class part, the store refuses the
        // deletion below and the whole deletion is undone.

        const TCardinalDynArray relations =
            FBaseAmb->Xi<TXiRelationPartiesDeClasse>().GetNumerosRelationsDePartie(ANumeroPartieDeClasse);
        // A class part linked with itself is in both lists: once is enough.
        std::vector<uint32_t> liens(relations.begin(), relations.end());
        std::sort(liens.begin(), liens.end());
        liens.erase(std::unique(liens.begin(), liens.end()), liens.end());
        if (!liens.empty())
            ServiceRequis<IServiceRelationPartiesDeClasse>(ListeProxies())->SupprimerTableau(liens, OOT_AnnulerSiErreur);

        FParties.Supprimer(ANumeroPartieDeClasse);

        TXiPartition& partitions = FBaseAmb->Xi<TXiPartition>();
        if (partie.NumeroPartition != 0 && partitions.ExisteArticle(partie.NumeroPartition)) {
            TCardinalDynArray restantes;
            FParties.GetNumerosDePartition(partie.NumeroPartition, restantes);
            if (restantes.empty()) {
                IPtr<IServicePartition> service = ServiceRequis<IServicePartition>(ListeProxies());
                service->MettreAJourCouleurDeClasse(partie.NumeroClasse);
                service->Supprimer(partie.NumeroPartition, FBaseAmb->ParametresConfiguration().GestionParEleves());
            }
        }
    });
}

IPtr<IResultat> TServicePartieDeClasse::SupprimerTableau(const std::vector<uint32_t>& ATableauPartiesDeClasse,
                                                         bool AGestionParEleve, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatSuppressionTableauPartielle(), &FParties, ATableauPartiesDeClasse, AOption,
        [&](uint32_t ANumero) { Supprimer(ANumero, AGestionParEleve); }, false);
}

} // namespace vsm

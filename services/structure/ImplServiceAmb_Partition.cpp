#include "services/structure/ImplServiceAmb_Partition.h"

#include "core/invocation/SerialisationAuto.h"
#include "core/journal/Traceur.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "services/structure/IServicePartieDeClasse.h"
#include "services/structure/ServicesStructure.h"
#include "services/structure/UtilitaireAmb_NommagePartie.h"

namespace vsm {

TServicePartition::TServicePartition(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                     TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FPartitions(ABase->Xi<TXiPartition>()),
      FParties(ABase->Xi<TXiPartieDeClasse>()) {}

void TServicePartition::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServicePartition>();
    TXiClientServeur_* partitions = &FPartitions;
    TXiClientServeur_* classes = &FBaseAmb->Xi<TXiClasse>();
    LierNumerosArticles(info.get(),
                        {
                            {"CreerSurModele", "ANumeroCree", partitions},
                            {"Creer", "ANumeroClasse", classes},
                            {"Creer", "ANumeroCree", partitions},
                            {"CreerDedoublement", "ANoClasse", classes},
                            {"CreerDedoublement", "ANumeroCree", partitions},
                            {"CreerDedoublementTableau", "ATableauClasses.Elements", classes},
                            {"ModifierNom", "ANumeroPartition", partitions},
                            {"ModifierCouleurParties", "ANumeroPartition", partitions},
                            {"ModifierGenerationAutomatique", "ANumeroPartition", partitions},
                            {"ModifierGAEV", "ANumeroPartition", partitions},
                            {"MettreAJourCouleurDeClasse", "ANumeroClasse", classes},
                            {"Supprimer", "ANumeroPartition", partitions},
                            {"SupprimerTableau", "ATableauPartitions.Elements", partitions},
                        });
    AjouterProxyGenerique(info, 10);
}

bool TServicePartition::APartie(uint32_t ANumeroPartition) const {
    TCardinalDynArray parties;
    FParties.GetNumerosDePartition(ANumeroPartition, parties);
    return !parties.empty();
}

// ---- Creation ----------------------------------------------------------------

void TServicePartition::CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) {
    ANumeroCree = FPartitions.Creer(APartition);
}

void TServicePartition::Creer(const QString& ANom, uint32_t ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, bool AGAEV,
                              uint32_t& ANumeroCree) {
    TypePartition partition;
    FPartitions.InitialiserArticle(partition);
    partition.Nom = ANom;
    partition.NumeroClasse = ANumeroClasse;
    partition.GenerationAutomatique = AGenerationAutomatique;
    partition.Gaev = AGAEV;
    ANumeroCree = FPartitions.Creer(partition);
}

void TServicePartition::CreerDedoublement(uint32_t ANoClasse, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    uint32_t cree = 0;
    ExecuterEnTransaction([&] {
        const QString nomPartition = FBaseAmb->ParametresRessources().NommageParties().FPartitionDedoublement;
        TCardinalDynArray dedoublements;
        FPartitions.GetNumerosPartitionsDedoublement(ANoClasse, dedoublements);
        if (!dedoublements.empty())
            return;
        Creer(nomPartition, ANoClasse, GAPDedoublement, false, cree);

        const QString modele =
            NommagePartie::ConstruireModeleNomPartie(*FBaseAmb, ANoClasse, GAPDedoublement, QString(), false, 0);
        IPtr<IServicePartieDeClasse> parties = ServiceRequis<IServicePartieDeClasse>(ListeProxies());
        for (const uint32_t moitie : {1u, 2u}) {
            // The first half's name is taken when the second one is sought.
            const QString nom = NommagePartie::NomPartieLibre(*FBaseAmb, modele, cree);
            uint32_t partie = 0;
            parties->CreerParGenerationAuto(nom, ANoClasse, cree, GAPDedoublement, moitie, partie);
        }
    });
    ANumeroCree = cree;
}

IPtr<IResultat> TServicePartition::CreerDedoublementTableau(const std::vector<uint32_t>& ATableauClasses,
                                                            TypeOptionOperationTableau AOption) {
    if (ATableauClasses.empty())
        return nullptr;
    IPtr<IEditionResultatOperationTableau> edition = CreerResultatCreationTableauPartielle();
    // Element 0, which stands for "nothing doubled", is no article: the
    // result must still cross a service boundary.
    edition->SetToleranceArticlesAbsents(true);
    int creees = 0;
    IPtr<IResultat> resultat = ExecuterSurTableau(
        edition, &FBaseAmb->Xi<TXiClasse>(), ATableauClasses, AOption,
        [&](uint32_t ANumero) {
            uint32_t cree = 0;
            CreerDedoublement(ANumero, cree);
            if (cree != 0) {
                edition->AjouterSucces();
                ++creees;
            }
        },
        false);
    if (creees == 0) {
        edition->AjouterArticleEnErreur(0);
        return Supports<IResultat>(edition);
    }
    return resultat;
}

// ---- Changes -------------------------------------------------------------------

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const QString& ANom) {
    ExecuterEnTransaction([&] {
        uint32_t classe = 0;
        ModifierArticle(FPartitions, ANumeroPartition, [&](TypePartition& APartition) {
            APartition.Nom = ANom;
            classe = APartition.NumeroClasse;
        });
        // The alternation follows the names.
        if (APartie(ANumeroPartition))
            MettreAJourCouleurDeClasse(classe);
    });
}

void TServicePartition::ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) {
    ModifierArticle(FPartitions, ANumeroPartition,
                    [&](TypePartition& APartition) { APartition.CouleurParties = ACouleurParties; });
}

void TServicePartition::ModifierGenerationAutomatique(uint32_t ANumeroPartition,
                                                      TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) {
    ModifierArticle(FPartitions, ANumeroPartition,
                    [&](TypePartition& APartition) { APartition.GenerationAutomatique = AGenerationAutomatique; });
}

void TServicePartition::ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) {
    ModifierArticle(FPartitions, ANumeroPartition, [&](TypePartition& APartition) { APartition.Gaev = AGAEV; });
}

void TServicePartition::MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) {
    FBaseAmb->Xi<TXiClasse>().VerifierArticle(ANumeroClasse);
    ExecuterEnTransaction([&] {
        TColor couleur = cCouleurPartiesViolet;
        TCardinalDynArray partitions;
        FPartitions.GetNumerosDeClasse(ANumeroClasse, partitions);
        for (const uint32_t partition : partitions) {
            if (!APartie(partition))
                continue;
            try {
                ModifierCouleurParties(partition, couleur);
            } catch (const std::exception& e) {
                // A colour is only a display matter: the partition keeps its
                // former colour and the alternation goes on from it.
                TCustomTraceur::TracerChaine(
                    TraceurGlobal(), QStringLiteral("Couleur de la partition %1 inchangée : %2")
                                         .arg(partition)
                                         .arg(QString::fromUtf8(e.what())));
                continue;
            }
            couleur = couleur == cCouleurPartiesCyanClair ? cCouleurPartiesViolet : cCouleurPartiesCyanClair;
        }
    });
}

// ---- Deletion ------------------------------------------------------------------

void TServicePartition::Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) {
    FPartitions.VerifierArticle(ANumeroPartition);
    ExecuterEnTransaction([&] {
        TCardinalDynArray parties;
        FParties.GetNumerosDePartition(ANumeroPartition, parties);
        // Deleting the last part already deletes the partition.
        if (!parties.empty())
            ServiceRequis<IServicePartieDeClasse>(ListeProxies())
                ->SupprimerTableau(std::vector<uint32_t>(parties.begin(), parties.end()), AGestionParEleve,
                                   OOT_AnnulerSiErreur);
        // The precision entries that impose this partition are cleared by the
        // precision-entry service once it exists; until then such an entry
        // makes the store refuse the deletion below, and nothing is deleted.
        if (FPartitions.ExisteArticle(ANumeroPartition))
            FPartitions.Supprimer(ANumeroPartition);
    });
}

IPtr<IResultat> TServicePartition::SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                                    bool AGestionParEleve, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatSuppressionTableauPartielle(), &FPartitions, ATableauPartitions, AOption,
        [&](uint32_t ANumero) { Supprimer(ANumero, AGestionParEleve); }, false);
}

} // namespace vsm

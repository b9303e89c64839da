#include "core/application/ApplicationNote.h"

#include "core/journal/JournauxEvenements.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/options/OptionsCommunProduits.h"

namespace vsm {

void TApplicationNote::Initialiser() {
    TApplicationCommuneGraphique::Initialiser();
    IPtr<IJournauxEvenements> journaux(Creer<TJournaux>());
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
}

void TApplicationNote::Preparer() {
    TApplicationCommuneGraphique::Preparer();
    const IPtr<IJournauxEvenements> journaux = JournauxEvenements();
    if (!journaux)
        return;
    journaux->CreerJournaux();
    const auto& options = OptionsCommunProduits().tracetacheauto;
    // A negative option level stands for no event at all.
    const auto niveau = [](int32_t AValeur) { return AValeur < 0 ? 0u : uint32_t(AValeur); };
    const QString vide;
    journaux->DeclarerCategorie(QStringLiteral("Sauvegarde"), ChargerChaineRessource(RS_CategorieSauvegarde), vide, 4,
                                true, 2, niveau(options.niveausauvegardebase));
    journaux->DeclarerCategorie(QStringLiteral("Archivage"), ChargerChaineRessource(RS_CategorieArchivage), vide, 3,
                                true, 2, niveau(options.niveauarchivagebase));
    journaux->DeclarerCategorie(QStringLiteral("Base"), ChargerChaineRessource(RS_CategorieBase), vide, 2, true, 1, 1);
    journaux->DeclarerCategorie(QStringLiteral("Analyse"), QStringLiteral("Analyse"), vide, 5, true, 1, 1);
    journaux->DeclarerCategorie(QStringLiteral("AntiVirus"), ChargerChaineRessource(RS_CategorieAntiVirus), vide, 6,
                                true, 1, 1);
    journaux->DeclarerCategorie(QStringLiteral("Sécurité"), ChargerChaineRessource(RS_CategorieSecurite), vide, 9, true,
                                1, 1);
}

void TApplicationNote::Finaliser() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TApplicationCommuneGraphique::Finaliser();
}

} // namespace vsm

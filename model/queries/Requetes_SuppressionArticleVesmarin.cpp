#include "model/queries/Requetes_SuppressionArticleVesmarin.h"

#include "model/settings/ParametresVesmarin.h"
#include "platform/rtl/NomDeClasse.h"

namespace vsm {

TRequetesSuppressionArticleVesmarin::TRequetesSuppressionArticleVesmarin(TBaseXi* ABase,
                                                                         TParametresVesmarin* AParametresVesmarin)
    : TRequetesXi(ABase), FParametresVesmarin(AParametresVesmarin) {}

TRequetesSuppressionArticleVesmarin::~TRequetesSuppressionArticleVesmarin() {
    // The base's publisher outlives its query objects: leave no callback behind.
    Desabonner();
}

TXiClientServeur_* TRequetesSuppressionArticleVesmarin::TableDeNom(const QString& ANomDonnee) const {
    TBaseXi* base = Base();
    for (int32_t i = 0; i < base->NombreTables(); ++i) {
        TXiClientServeur_* table = base->GetTableFromIndex(i);
        if (table && NomDeClasse(typeid(*table)) == ANomDonnee)
            return table;
    }
    return nullptr;
}

void TRequetesSuppressionArticleVesmarin::EnregistrerSuppression(const QString& ANomDonnee,
                                                                 uint32_t ANumeroArticleSupprime) {
    TXiClientServeur_* table = TableDeNom(ANomDonnee);
    // Notifications name their table by its class, so this is a name from
    // elsewhere: there is no article to read, hence nothing to carry back.
    if (!table)
        return;
    const uint32_t ident = table->IdentDeNumeroVerifie(ANumeroArticleSupprime);
    if (FParametresVesmarin->GetCompteurIdentBaseDOrigine().GetCompteurIdent(ANomDonnee) >= ident)
        FParametresVesmarin->GetArticlesSupprimes().AjouterArticleSupprime(table, ANumeroArticleSupprime);
}

void TRequetesSuppressionArticleVesmarin::SurNotification(TPublisher*, const QStringList& AEvenement, void*) {
    FParametresVesmarin->SetBaseModifiee(true);
    uint32_t article = 0;
    QString nom;
    if (TPublisherStd::NetXiOpEtArticle(AEvenement, int(AEvenement.size()) - 1, article, nom) ==
        cNotifAvantSuppression)
        EnregistrerSuppression(nom, article);
}

bool TRequetesSuppressionArticleVesmarin::Abonner() {
    return Base()->Publisher().Abonner(nullptr, cNotifGenerique, 0,
                                       TypeCallbackNotification(this, &TRequetesSuppressionArticleVesmarin::SurNotification));
}

bool TRequetesSuppressionArticleVesmarin::Desabonner() {
    return Base()->Publisher().Desabonner(
        nullptr, cNotifGenerique, 0,
        TypeCallbackNotification(this, &TRequetesSuppressionArticleVesmarin::SurNotification));
}

} // namespace vsm

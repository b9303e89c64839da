#pragma once
// Follows the changes made to a teacher's base: any change marks the base
// modified, and an article that came from the school's originating base is
// recorded, as it is about to be deleted, in the teacher settings' list of
// deleted articles, so that its deletion goes back to the school with the
// grades file. The one query object that writes, and only to those settings.
//
// Whoever opens a teacher's base subscribes it (Abonner) to the base's store
// notifications; it unsubscribes itself when freed.

#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresVesmarin;

class TRequetesSuppressionArticleVesmarin : public TRequetesXi {
public:
    TRequetesSuppressionArticleVesmarin(TBaseXi* ABase, TParametresVesmarin* AParametresVesmarin);
    ~TRequetesSuppressionArticleVesmarin() override;

    // The first table of the base whose class name is exactly ANomDonnee; null when none.
    TXiClientServeur_* TableDeNom(const QString& ANomDonnee) const;
    // Records the article when its ident is within the originating base's
    // counter for that table. Raises EExceptionArticleInexistant when the
    // article does not exist; a name no table has records nothing.
    void EnregistrerSuppression(const QString& ANomDonnee, uint32_t ANumeroArticleSupprime);
    // Every store notification of the base: [table class, operation, number].
    void SurNotification(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    // Subscribes SurNotification to every store notification of the base
    // (false when it already was), and the reverse.
    bool Abonner();
    bool Desabonner();

private:
    TParametresVesmarin* FParametresVesmarin;
};

} // namespace vsm

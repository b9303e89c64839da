#include "services/staff/OutilsServicesRelation.h"

#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

void LierNumerosArticlesRelation(IInfoServiceInvocable* AInfo, std::initializer_list<TLienNumeroArticle> ALiens) {
    for (const TLienNumeroArticle& lien : ALiens)
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(AInfo, QString::fromLatin1(lien.Operation),
                                                                       QString::fromLatin1(lien.Parametre), lien.Table);
}

} // namespace vsm

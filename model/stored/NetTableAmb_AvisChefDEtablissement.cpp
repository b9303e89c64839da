#include "model/stored/NetTableAmb_AvisChefDEtablissement.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"

namespace vsm {

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* avis = BaseXiAmb() ? static_cast<TXiAvisChefDEtablissement*>(
                                   TableNetDansBase<TXiAvisChefDEtablissement>(BaseXiAmb()))
                             : nullptr;
    if (!avis)
        return;
    for (int origine = OCACDE_TresFavorable; origine <= OCACDE_Defavorable; ++origine) {
        const auto genre = TypeOrigineCreationAvisChefDEtablissement(origine);
        const QString libelle = LibelleOrigineCreationAvisChefDEtablissement(genre);
        try {
            uint32_t numero = avis->GetNumeroParOrigine(genre);
            if (numero == 0) {
                TypeAvisChefDEtablissement a;
                avis->InitialiserArticle(a);
                a.OrigineCreation = genre;
                a.Libelle = libelle;
                a.Ordre = int32_t(avis->NombreArticles()) + 1;
                a.Actif = true;
                numero = avis->GetNumeroParLibelle(libelle);
                if (numero == 0 && !ASansCreation)
                    numero = avis->Creer(a);
            }
            if (numero != 0)
                avis->ProtegerArticle(numero);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Avis du chef d'établissement %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm

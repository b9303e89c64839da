#include "services/structure/ServicesStructure.h"

#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

void LierNumerosArticles(IInfoServiceInvocable* AInfo, std::initializer_list<TLiaisonNumeroArticle> ALiaisons) {
    for (const TLiaisonNumeroArticle& l : ALiaisons)
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(AInfo, QString::fromLatin1(l.Operation),
                                                                       QString::fromLatin1(l.Argument), l.Table);
}

IPtr<IResultat> SupprimerToutes(const TXiClientServeur_& ATable, TypeOptionOperationTableau AOption,
                                const TSuppressionTableau& ASupprimerTableau) {
    const TCardinalDynArray numeros = ATable.Numeros();
    return ASupprimerTableau(std::vector<uint32_t>(numeros.begin(), numeros.end()), AOption);
}

} // namespace vsm

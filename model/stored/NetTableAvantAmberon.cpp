#include "model/stored/NetTableAvantAmberon.h"

#include "store/xi/XiClientServeur.h"

namespace vsm {

void AjouterTranslateurAvantAmberon(TNetBase* ANetBase, const char16_t* ANom) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    const QString nom = QString::fromUtf16(ANom);
    if (convertisseurs && !convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterTranslateurCardinal(nom);
}

void TranslaterAvantAmberon(TNetXi& ANet, const char16_t* ANom, uint32_t AAncien, uint32_t ANouveau) {
    TDictionnaireConvertisseurs* convertisseurs = ANet.Convertisseurs();
    const QString nom = QString::fromUtf16(ANom);
    if (convertisseurs && convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterTranslation(nom, AAncien, ANouveau);
}

uint32_t NumeroAvantAmberon(TXiClientServeur_* ATable, uint32_t AIdent) {
    if (!ATable || AIdent == 0)
        return 0;
    return ATable->NumeroDIdent(AIdent);
}

void AbandonnerArticleAvantAmberon(IPtr<IErreur>& AErreur) {
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

} // namespace vsm

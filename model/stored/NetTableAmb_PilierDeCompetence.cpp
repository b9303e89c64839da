#include "model/stored/NetTableAmb_PilierDeCompetence.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "core/options/Version.h"
#include "platform/rtl/Exceptions.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"

namespace vsm {

void TConvertisseurPilier::Ajouter(uint32_t AIdentAncienPilier, const TNouvelleClePilPal& ANouvelleCle) {
    if (FCles.contains(AIdentAncienPilier))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FCles.insert(AIdentAncienPilier, ANouvelleCle);
}

bool TConvertisseurPilier::Chercher(uint32_t AIdentAncienPilier, TNouvelleClePilPal& ANouvelleCle) const {
    const auto it = FCles.constFind(AIdentAncienPilier);
    if (it == FCles.constEnd())
        return false;
    ANouvelleCle = it.value();
    return true;
}

TNouvelleClePilPal NouvelleClePilierAvantKor12(TNetBase* ANetBase, uint32_t AIdentAncienPilier) {
    TNouvelleClePilPal cle;
    if (const auto* convertisseur = ConvertisseurNomme<TConvertisseurPilier>(
            ANetBase ? ANetBase->Convertisseurs() : nullptr, QString::fromUtf16(NomConvertisseurPiliersAvantKor12)))
        convertisseur->Chercher(AIdentAncienPilier, cle);
    return cle;
}

void EnregistrerConvertisseurPiliersAvantKor12(TNetBase* ANetBase) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    const QString nom = QString::fromUtf16(NomConvertisseurPiliersAvantKor12);
    if (!convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(TypeVersion(ANetBase->GetVersionBase().Numeros, QString()) < TypeVersion({12}, QString())) ||
        convertisseurs->ContainsKey(nom))
        return;
    convertisseurs->AjouterConvertisseur(nom, IPtr<IInterface>(Creer<TConvertisseurPilier>()->Interface()));
}

} // namespace vsm

#include "store/net/FichiersExternes.h"

#include "core/system/Fichiers.h"

namespace vsm {

QString TInfosGenreFichierExterne::GetRepertoireRacine() const {
    return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre);
}

QString TResultatFichierExterne::TexteCode(uint8_t ACode) {
    switch (ACode) {
    case 0:
        return QStringLiteral("Succès");
    case 2:
        return QStringLiteral("Le fichier externe n'existe pas dans la base");
    case 3:
        return QStringLiteral("Le fichier externe est utilisé par un autre processus");
    case 4:
        return QStringLiteral("Le fichier physique est desynchronisé des informations de la base");
    case 5:
        return QStringLiteral("Erreur de copie de flux");
    case 6:
        return QStringLiteral("L'article n'existe pas dans la base");
    case 7:
        return QStringLiteral("Erreur lors de la création des répertoires");
    case 8:
        return QStringLiteral("Erreur lors du renommage du fichier physique");
    case 9:
        return QStringLiteral("Erreur lors de la suppression du fichier physique");
    default:
        return QStringLiteral("Erreur indéterminée");
    }
}

QString TResultatFichierExterne::Message() {
    const QString texte = TexteCode(FCode);
    return FDetail.isEmpty() ? texte : QStringLiteral("%1 (%2)").arg(texte, FDetail);
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireInteger(FCode);
    AFormatter->EcrireChaine(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormatter, AFormat);
    int32_t code = 0;
    AFormatter->LireInteger(code);
    FCode = uint8_t(code);
    AFormatter->LireChaine(FDetail);
}

void LeverResultatFichierExterne(uint8_t ACode, const QString& ADetail) {
    Creer<TResultatFichierExterne>(ACode, ADetail)->TResultat::Lever();
}

} // namespace vsm

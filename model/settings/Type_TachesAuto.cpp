#include "model/settings/Type_TachesAuto.h"

namespace vsm {

QString TypeInfoExportCasIdProduit::VerifierInfoExportCasIdProduit(const QString& ANumeroEtablissement) const {
    if (!RechercheParIdProduit)
        return QString();
    if (Destinataire == DEIP_Aucun)
        return QStringLiteral("Vous devez spécifier par qui les données exportées peuvent être déchiffrées.");
    if (ANumeroEtablissement.isEmpty())
        return QStringLiteral("Le numéro de l'établissement ne doit pas être vide.");
    if (CodeRapprochement.isEmpty())
        return QStringLiteral("Le code de rapprochement ne doit pas être vide.");
    if (ExportAutoActif && UrlExport.isEmpty())
        return QStringLiteral("L'URL de destination ne doit pas être vide si l'export automatique est activé.");
    return QString();
}

} // namespace vsm

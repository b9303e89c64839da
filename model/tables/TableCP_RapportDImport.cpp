#include "model/tables/TableCP_RapportDImport.h"

#include "model/tables/TableCP_FichierExterne.h"

namespace vsm {

uint32_t TXiRapportDImport::ChercherParLibelle(const QString& ALibelle) const {
    TypeRapportDImport cle;
    cle.Libelle = ALibelle;
    return FIndexLibelleDate->ChercherPremier(cle, 1);
}

bool TXiRapportDImport::FichierRapportPresent(uint32_t ARapport) const {
    TypeRapportDImport rapport;
    if (!LireArticleSiExiste(ARapport, rapport) || !FXiFichierExterne)
        return false;
    TypeFichierExterne fichier;
    if (!FXiFichierExterne->LireArticleSiExiste(rapport.NumeroFichierExterne, fichier))
        return false;
    // The name after the last folder or drive separator; paths written on
    // other systems may use either slash.
    const QString& chemin = fichier.CheminRelatif;
    qsizetype debut = 0;
    for (qsizetype i = chemin.size() - 1; i >= 0; --i) {
        const QChar c = chemin[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':')) {
            debut = i + 1;
            break;
        }
    }
    const QString nom = chemin.mid(debut);
    return !nom.isEmpty() && FXiFichierExterne->Existe(GenreFichierRapport, nom);
}

} // namespace vsm

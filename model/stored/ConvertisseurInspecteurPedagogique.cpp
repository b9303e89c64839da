#include "model/stored/ConvertisseurInspecteurPedagogique.h"

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "model/stored/InstanciateurNet.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"

namespace vsm {

void TConvertisseurInspecteurPedagogique::Decouper(const QString& ANomInspecteur, QString& ANom, QString& APrenom) {
    const QString s = SupprimerBlancsEtControles(ANomInspecteur);
    const qsizetype blanc = s.indexOf(QLatin1Char(' '));
    if (blanc < 0) {
        ANom = s;
        APrenom.clear();
        return;
    }
    ANom = SupprimerBlancsEtControles(s.left(blanc));
    APrenom = SupprimerBlancsEtControles(s.mid(blanc));
}

void TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const QString& ANomInspecteur,
                                                             uint32_t& ANumeroInspecteur) {
    ANumeroInspecteur = 0;
    QString nom, prenom;
    Decouper(ANomInspecteur, nom, prenom);
    if (nom.isEmpty())
        return;
    if (auto* inspecteurs =
            static_cast<TXiInspecteurPedagogique*>(TableNetDansBase<TXiInspecteurPedagogique>(FBaseXiAmb)))
        ANumeroInspecteur = inspecteurs->ChercherParNomPrenom(nom, prenom, true);
}

} // namespace vsm

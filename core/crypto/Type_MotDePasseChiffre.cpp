#include "core/crypto/Type_MotDePasseChiffre.h"

#include "core/crypto/ChiffrementOrvandel.h"
#include "core/crypto/Hexa.h"
#include "platform/rtl/Exceptions.h"

namespace vsm {

QString SupprimerBlancsEtControles(const QString& ATexte) {
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 0x20)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

QString TypeValeurChiffree::GetEnClair() const { return ChiffrementOrvandel::DechiffrerChaine(FValeurChiffree); }

void TypeValeurChiffree::Poser(const QString& AEnClair, uint32_t AModeComparaison) {
    FValeurChiffree = ChiffrementOrvandel::Chiffrer(SupprimerBlancsEtControles(AEnClair));
    FModeComparaison = AModeComparaison;
}

QString TypeValeurChiffree::GetEnHexa() const {
    uint8_t mode[4];
    for (int i = 0; i < 4; ++i)
        mode[i] = uint8_t(FModeComparaison >> (8 * i));
    return BinaireEnHexa(FValeurChiffree) + BinaireEnHexa(mode, 4);
}

void TypeValeurChiffree::SetEnHexa(const QString& AHexa) {
    if (AHexa.size() < 8)
        throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
    const qsizetype longueurValeur = AHexa.size() - 8;
    QByteArray valeur((longueurValeur + 1) / 2, Qt::Uninitialized);
    HexaEnBinaire(AHexa.left(longueurValeur), valeur.data(), valeur.size());
    uint8_t mode[4];
    HexaEnBinaire(AHexa.right(8), mode, 4);
    FValeurChiffree = valeur;
    FModeComparaison =
        uint32_t(mode[0]) | (uint32_t(mode[1]) << 8) | (uint32_t(mode[2]) << 16) | (uint32_t(mode[3]) << 24);
}

int TypeValeurChiffree::ComparerPourIndex(const TypeValeurChiffree& AGauche, const TypeValeurChiffree& ADroite,
                                          uint32_t AModeComparaison) {
    return ChiffrementOrvandel::ComparerChiffres(AGauche.FValeurChiffree, ADroite.FValeurChiffree, AModeComparaison);
}

int TypeValeurChiffree::Comparer(const TypeValeurChiffree& AGauche, const TypeValeurChiffree& ADroite) {
    return ComparerPourIndex(AGauche, ADroite, AGauche.FModeComparaison | ADroite.FModeComparaison);
}

bool TypeValeurChiffree::MemeValeurQue(const TypeValeurChiffree& AAutre) const { return Comparer(*this, AAutre) == 0; }

bool TypeValeurChiffree::MemeValeurQue(const QString& AEnClair) const {
    return ChiffrementOrvandel::ComparerTextes(GetEnClair(), SupprimerBlancsEtControles(AEnClair), FModeComparaison) ==
           0;
}

TypeMotDePasseChiffre::TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& AMotDePasse) {
    Poser(ChiffrementOrvandel::DechiffrerChaineV1(AMotDePasse.Octets, sizeof AMotDePasse.Octets), NORM_IGNORECASE);
}

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1& ALogin) {
    Poser(ChiffrementOrvandel::DechiffrerChaineV1(ALogin.Valeurs, sizeof ALogin.Valeurs), NORM_IGNORECASE);
}

void TypeLoginChiffre::SetEnClair(const QString& AEnClair) { Poser(AEnClair, NORM_IGNORECASE); }

QString TypeLoginChiffre::GetEnClairNormalise() const {
    return ChiffrementOrvandel::NormaliserSelonMode(GetEnClair(), FModeComparaison);
}

} // namespace vsm

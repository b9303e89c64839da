#include "model/tables/TableCP_LettreType.h"

namespace vsm {

void TXiLettreTypeCP_Base::GetNumerosParNumeroEntete(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeLettreTypeCP cle;
    cle.NumeroEntete = ANumero;
    ANumeros = FIndexNumeroEntete->ChercherNumeros(cle);
}

void TXiLettreTypeCP_Base::GetNumerosParNumeroFichierExterne(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeLettreTypeCP cle;
    cle.NumeroFichierExterne = ANumero;
    ANumeros = FIndexNumeroFichierExterne->ChercherNumeros(cle);
}

void TXiLettreTypeCP::NomFichierDeLibelle(const QString& ALibelle, QString& ANom) {
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    ANom = ALibelle;
    bool queDesPoints = true;
    for (QChar& c : ANom) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || interdits.contains(c))
            c = u'_';
        queDesPoints = queDesPoints && c == u'.';
    }
    if (queDesPoints)
        ANom = QString(ANom.size(), u'_');
    if (ANom.isEmpty())
        ANom = QStringLiteral("_");
}

void TXiLettreTypeCP::GetNumerosParLibelle(const QString& ALibelle, TCardinalDynArray& ANumeros) const {
    TypeLettreTypeCP cle;
    cle.Libelle = ALibelle;
    ANumeros = FIndexLibelle->ChercherNumeros(cle);
}

uint32_t TXiLettreTypeCP::ChercherParLibelle(const TypeLettreTypeCP& ALettre) const {
    return FIndexLibelle->ChercherPremier(ALettre);
}

void TXiLettreTypeCP::GetNumerosParIdentLettreTypeSuivante(uint32_t AIdent, TCardinalDynArray& ANumeros) const {
    // Equal keys are kept in article order.
    TypeLettreTypeCP cle;
    cle.IdentLettreTypeSuivante = AIdent;
    ANumeros = FIndexIdentLettreTypeSuivante->ChercherNumeros(cle);
}

void TXiLettreTypeCP::GetNumerosParValeursGenreEtCategorie(int32_t AGenre, int32_t ACategorie,
                                                           TCardinalDynArray& ANumeros) const {
    TypeLettreTypeCP cle;
    cle._GenreDestinataire = AGenre;
    cle._Categorie = ACategorie;
    ANumeros = FIndexGenreCategorieLibelle->ChercherNumeros(cle, 2);
}

void TXiLettreTypeCP::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeLettreTypeCP* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

} // namespace vsm

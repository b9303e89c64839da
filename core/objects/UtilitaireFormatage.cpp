#include "core/objects/UtilitaireFormatage.h"

#include "core/objects/Chaine.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/FormatSettings.h"

#include <QtCore/QRegularExpression>

#include <cstdlib>

namespace vsm {

QString TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(const QString& ANumero) {
    const QString n = Trim(ANumero);
    if (n.isEmpty() || ANumero.size() > 10)
        return n;
    return n.mid(0, 2) + u' ' + n.mid(2, 2) + u' ' + n.mid(4, 2) + u' ' + n.mid(6, 2) + u' ' + n.mid(8, 2);
}

QString TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                               bool AAvecIndicatif) {
    const QString numero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
    if (numero.isEmpty())
        return QString();
    const QString indicatif = Trim(ATelephonePortable.Indicatif);
    if (AAvecIndicatif && !indicatif.isEmpty())
        return u'(' + indicatif + QStringLiteral(") ") + numero;
    return numero;
}

QString TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(const QString& ANumero) {
    const QString n = Trim(ANumero);
    return n.isEmpty() ? QString() : Chaine::CompleterAvecEspaces(n, 12);
}

QString TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const QString& ATexte) {
    QString n = Trim(ATexte);
    Chaine::SupprimerCaracteres(n, QStringLiteral(" ./-"));
    return n;
}

QString TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
    const QChar sep = FormatSettings().DateSeparator;
    if (AAvecChiffre)
        return QStringLiteral("dd") + sep + QStringLiteral("mm") +
               (AAvecAnnee ? sep + QStringLiteral("yy") : QString());
    return QStringLiteral("dd mmm") + (AAvecAnnee ? QStringLiteral(" yy") : QString());
}

QString TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee) {
    return QStringLiteral("dd mmmmm") + (AAvecAnnee ? QStringLiteral(" yyyy") : QString());
}

QString TUtilitaireDate::GetFormatDatePourComparaison(bool AAvecHeure) {
    return QStringLiteral("yyyymmdd") + (AAvecHeure ? QStringLiteral("hhnn") : QString());
}

QString TUtilitaireDate::GetFormatHeure(bool AAvecSeconde) {
    const QChar sep = FormatSettings().TimeSeparator;
    return QStringLiteral("hh") + sep + QStringLiteral("mm") + (AAvecSeconde ? sep + QStringLiteral("ss") : QString());
}

QString TUtilitaireChaine::EnleveRetourChariot(const QString& ATexte) {
    QString r = ATexte;
    r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return r;
}

namespace {
// The magnitude left-padded with zeros so that the whole text, sign included,
// reaches ALongueur characters.
QString Complete(int64_t AValeur, int ALongueur) {
    const bool negatif = AValeur < 0;
    QString chiffres = QString::number(negatif ? -AValeur : AValeur);
    const int largeur = ALongueur - (negatif ? 1 : 0);
    if (chiffres.size() < largeur)
        chiffres = QString(largeur - chiffres.size(), u'0') + chiffres;
    return negatif ? u'-' + chiffres : chiffres;
}
} // namespace

QString TUtilitaireChaine::StrIntegerToCompare(int32_t AValeur, int ALongueur) { return Complete(AValeur, ALongueur); }

QString TUtilitaireChaine::StrIntegerToInverseCompare(int32_t AValeur) {
    // In 64 bits: a negative value would overflow 32.
    return QString::number(int64_t(2147483647) - int64_t(AValeur));
}

bool TUtilitaireChaine::CommenceParUneVoyelleOuH(const QString& ATexte) {
    static const char16_t* const voyellesOuH[22] = {u"a", u"à", u"â", u"ä", u"e", u"é", u"è", u"ê", u"ë", u"i", u"î",
                                                    u"ï", u"o", u"ô", u"ö", u"ò", u"u", u"û", u"ü", u"ù", u"y", u"h"};
    if (ATexte.isEmpty())
        return false;
    const QString premiere = ATexte.left(1);
    for (const char16_t* v : voyellesOuH) {
        const QString voyelle = QString::fromUtf16(v);
        if (ComparerTexteLocale(premiere, voyelle, 0) == 0 ||
            ComparerTexteLocale(premiere, AnsiUpperCase(voyelle), 0) == 0)
            return true;
    }
    return false;
}

namespace UtilitaireFormatage {

bool ChainesDifferentes(const QString& A, const QString& B) {
    return Chaine::ComparerSansCasseNiAccents(Trim(A), Trim(B)) != 0;
}

void AjouterTexte(QString& ATexte, const QString& AAjout, const QString& ASeparateur) {
    if (ATexte.isEmpty())
        ATexte = Chaine::PremiereLettreMajuscule(AAjout);
    else
        ATexte += ASeparateur + AAjout;
}

void AjouterNombreEtLibelle(QString& ATexte, int32_t ANombre, const QString& ASingulier, const QString& ASeparateur,
                            const QString& APluriel) {
    const QString ajout = QString::number(ANombre) + u' ' + (ANombre == 0 || ANombre == 1 ? ASingulier : APluriel);
    Chaine::AjouterAvecSeparateur(ATexte, ajout, ASeparateur);
}

QString NomNumerote(const QString& ABase, int AMaximum, int32_t ANumero, int ADigits) {
    const QString chiffres = QString::number(std::abs(int64_t(ANumero)));
    const int largeur = int(chiffres.size()) + (ANumero < 0 ? 1 : 0);
    if (ADigits >= AMaximum || largeur > ADigits)
        return QString(ABase + QStringLiteral("_ERREUR")).left(std::max(AMaximum, 0));
    static const QRegularExpression suffixe(QStringLiteral("^(.*)_[0-9]+$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString base = ABase;
    const QRegularExpressionMatch m = suffixe.match(base);
    if (m.hasMatch())
        base = m.captured(1);
    base = base.left(AMaximum - ADigits - 1);
    return base + u'_' + Complete(ANumero, ADigits);
}

int StylePoliceVersRang(int AStyle) {
    static const int rangs[8] = {0, 2, 1, 3, 4, 6, 5, 7};
    return AStyle >= 0 && AStyle <= 7 ? rangs[AStyle] : 0;
}

int RangVersStylePolice(int ARang, int ADefaut) {
    static const int styles[8] = {0, 2, 1, 3, 4, 6, 5, 7};
    return ARang >= 0 && ARang <= 7 ? styles[ARang] : ADefaut;
}

} // namespace UtilitaireFormatage

} // namespace vsm

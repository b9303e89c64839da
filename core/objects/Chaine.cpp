#include "core/objects/Chaine.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"
#include "platform/rtl/Exceptions.h"

namespace vsm::Chaine {

namespace {
bool Blanc(QChar c) { return c == u' ' || c == u'\t'; }
} // namespace

bool CaracteresEgauxSansCasse(QChar A, QChar B) {
    return ComparerTexteLocale(QString(A), QString(B), CL_IgnorerCasse) == 0;
}

QString CompleterAvecEspaces(const QString& ATexte, int ALargeur) {
    if (ATexte.size() >= ALargeur)
        return ATexte;
    return ATexte + QString(ALargeur - ATexte.size(), u' ');
}

void SupprimerCaracteres(QString& ATexte, const QString& ACaracteres) {
    QString r;
    r.reserve(ATexte.size());
    for (QChar c : ATexte)
        if (!ACaracteres.contains(c))
            r += c;
    ATexte = r;
}

void GarderChiffres(QString& ATexte) {
    QString r;
    for (QChar c : ATexte)
        if (EstChiffre(c))
            r += c;
    ATexte = r;
}

QString RemplacerSuite(const QString& ATexte, const QString& AMarqueur, const QString& ASuite) {
    const qsizetype i = AMarqueur.isEmpty() ? -1 : ATexte.indexOf(AMarqueur);
    return (i < 0 ? ATexte : ATexte.left(i)) + ASuite;
}

int SupprimerBlancsDebut(QString& ATexte) {
    int n = 0;
    while (n < ATexte.size() && Blanc(ATexte[n]))
        ++n;
    ATexte.remove(0, n);
    return n;
}

int SupprimerBlancsFin(QString& ATexte) {
    int n = 0;
    while (n < ATexte.size() && Blanc(ATexte[ATexte.size() - 1 - n]))
        ++n;
    ATexte.chop(n);
    return n;
}

int SupprimerBlancs(QString& ATexte) { return SupprimerBlancsDebut(ATexte) + SupprimerBlancsFin(ATexte); }

void RemplirAvecCaractere(QString& ATexte, QChar ACaractere) { ATexte.fill(ACaractere); }

void ExtraireJusquA(QString& ATexte, QChar ASeparateur, QString& ATete) {
    const qsizetype i = ATexte.indexOf(ASeparateur);
    if (i < 0) {
        ATete = ATexte;
        ATexte.clear();
        return;
    }
    ATete = ATexte.left(i);
    ATexte = ATexte.mid(i + 1);
}

void ExtraireJusquAChaine(QString& ATexte, const QString& ASeparateur, QString& ATete) {
    const qsizetype i = ASeparateur.isEmpty() ? -1 : ATexte.indexOf(ASeparateur);
    if (i < 0) {
        ATete = ATexte;
        ATexte.clear();
        return;
    }
    ATete = ATexte.left(i);
    ATexte = ATexte.mid(i + ASeparateur.size());
}

bool EstChiffre(QChar ACaractere) { return ACaractere >= u'0' && ACaractere <= u'9'; }

bool ContientCaractere(QChar ACaractere, const QString& ATexte) { return ATexte.contains(ACaractere); }

void AjouterAvecSeparateur(QString& ATexte, const QString& AAjout, const QString& ASeparateur) {
    if (!ATexte.isEmpty())
        ATexte += ASeparateur;
    ATexte += AAjout;
}

void AjouterLigne(QString& ATexte, const QString& AAjout) {
    AjouterAvecSeparateur(ATexte, AAjout, QStringLiteral("\r\n"));
}

QStringList Decouper(const QString& ATexte, const QString& ASeparateur, int AMaximum) {
    QStringList r;
    if (AMaximum == 0)
        return r;
    qsizetype debut = 0;
    while (AMaximum < 0 || r.size() < AMaximum - 1) {
        const qsizetype i = ASeparateur.isEmpty() ? -1 : ATexte.indexOf(ASeparateur, debut);
        if (i < 0)
            break;
        r.append(ATexte.mid(debut, i - debut));
        debut = i + ASeparateur.size();
    }
    r.append(ATexte.mid(debut));
    return r;
}

QString PremiereLettreMajuscule(const QString& ATexte) {
    if (ATexte.isEmpty())
        return ATexte;
    return AnsiUpperCase(ATexte.left(1)) + ATexte.mid(1);
}

int ComparerAvecOptions(const QString& A, const QString& B, uint32_t AOptions) {
    return ComparerTexteLocale(A, B, AOptions);
}

int ComparerSansCasseNiAccents(const QString& A, const QString& B) {
    return ComparerTexteLocale(A, B, CL_IgnorerCasse | CL_IgnorerAccents);
}

QString JoindreAvecEchappement(const QStringList& AChaines, QChar ASeparateur, QChar AEchappement) {
    QString r;
    for (const QString& s : AChaines) {
        for (QChar c : s) {
            if (c == ASeparateur || c == AEchappement)
                r += AEchappement;
            r += c;
        }
        r += ASeparateur;
    }
    return r;
}

QStringList SeparerAvecEchappement(const QString& ATexte, QChar ASeparateur, QChar AEchappement) {
    QStringList r;
    QString courant;
    bool enCours = false;
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        if (c == AEchappement) {
            if (++i >= ATexte.size())
                throw Exception(QString::fromUtf16(Chaine_RS_TableauChainesMalForme));
            courant += ATexte[i];
            enCours = true;
        } else if (c == ASeparateur) {
            r.append(courant);
            courant.clear();
            enCours = false;
        } else {
            courant += c;
            enCours = true;
        }
    }
    if (enCours)
        throw Exception(QString::fromUtf16(Chaine_RS_TableauChainesMalForme));
    return r;
}

void LibererEncodage(TEncoding*& AEncodage) { TEncoding::FreeEncoding(AEncodage); }

int DetecterEncodage(const QByteArray& ATampon, TEncoding*& AEncodage, TEncoding* ADefaut) {
    AEncodage = nullptr;
    return TEncoding::GetBufferEncoding(ATampon, AEncodage, ADefaut);
}

QString ConvertirParEncodage(const QString& ATexte, TEncoding* AEncodage) {
    if (!AEncodage)
        return ATexte;
    return AEncodage->GetString(AEncodage->GetBytes(ATexte));
}

bool ContientNonAscii(const QString& ATexte) {
    for (QChar c : ATexte)
        if (c.unicode() > 127)
            return true;
    return false;
}

QString ConvertirEnNomFichierAscii(const QString& ATexte) {
    QString r = ConvertirParEncodage(ATexte, TEncoding::ASCII());
    r.replace(u' ', u'_');
    QString propre;
    propre.reserve(r.size());
    for (QChar c : r)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringLiteral("?*,\"~/\\<>:|").contains(c))
            propre += c;
    // "." and ".." would name a folder, not a file.
    if (propre == QStringLiteral(".") || propre == QStringLiteral(".."))
        propre.fill(u'_');
    return propre;
}

QString ConvertirCasse(const QString& ATexte, int AGenre) {
    switch (AGenre) {
    case 1:
        return AnsiLowerCase(ATexte);
    case 3:
        return ConvertirParEncodage(AnsiLowerCase(ATexte), TEncoding::ASCII());
    default:
        return ATexte;
    }
}

} // namespace vsm::Chaine

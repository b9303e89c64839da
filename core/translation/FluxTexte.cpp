#include "core/translation/FluxTexte.h"

#include "core/meta/Formatter.h"
#include "core/objects/Chaine.h"

#include <QtCore/QFile>

namespace vsm {

namespace {
TEncoding* Defaut(TEncoding* AEncodage) { return AEncodage ? AEncodage : TEncoding::Default(); }
} // namespace

int64_t LireContenuFlux(TFlux& AFlux, QString& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
    AContenu.clear();
    AFlux.SetPosition(0);
    const int64_t taille = AFlux.Size();
    if (taille <= 0)
        return 0;
    QByteArray tampon(qsizetype(taille), Qt::Uninitialized);
    if (AFlux.Read(tampon.data(), taille) != taille)
        throw EReadError(TexteErreurLecture());
    TEncoding* defaut = Defaut(AEncodageParDefaut);
    // The encoding left by an earlier read is freed, unless it is the default
    // given now (the caller's own object, still in use).
    if (AEncodageEffectif != defaut)
        TEncoding::FreeEncoding(AEncodageEffectif);
    AEncodageEffectif = nullptr;
    // Only the marks of UTF-8 and UTF-16 are looked for; a text without one
    // is in the default encoding.
    TEncoding* detecte = nullptr;
    const int marque = TEncoding::GetBufferEncoding(tampon, detecte, defaut);
    AEncodageEffectif = detecte;
    AContenu = AEncodageEffectif->GetString(tampon.mid(marque));
    return taille;
}

int64_t LireContenuFlux(TFlux& AFlux, QString& AContenu, TEncoding* AEncodageParDefaut) {
    TEncoding* effectif = nullptr;
    const int64_t r = LireContenuFlux(AFlux, AContenu, AEncodageParDefaut, effectif);
    if (effectif != AEncodageParDefaut)
        TEncoding::FreeEncoding(effectif);
    return r;
}

int64_t EcrireContenuFlux(TFlux& AFlux, const QString& AContenu, TEncoding* AEncodage) {
    if (!AFlux.SetSize(0))
        throw EWriteError(TexteErreurEcriture());
    AFlux.SetPosition(0);
    if (AContenu.isEmpty())
        return 0;
    TEncoding* encodage = Defaut(AEncodage);
    const QByteArray octets = encodage->GetPreamble() + encodage->GetBytes(AContenu);
    if (AFlux.Write(octets.constData(), octets.size()) != octets.size())
        throw EWriteError(TexteErreurEcriture());
    return octets.size();
}

TRessourceTexte::TRessourceTexte(void*, const QString& ANomRessource, const QString& ATypeRessource) {
    QFile f(QStringLiteral(":/") + ATypeRessource + u'/' + ANomRessource);
    if (!f.open(QIODevice::ReadOnly))
        throw EResNotFound(QStringLiteral("Ressource %1 introuvable").arg(ANomRessource));
    const QByteArray donnees = f.readAll();
    TFluxMemoire::Write(donnees.constData(), donnees.size());
    SetPosition(0);
}

QString TexteRetourLigne(TypeRetourLigne AStyle) {
    return AStyle == RL_LF ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

QString AjusterRetoursLigne(const QString& ATexte, TypeRetourLigne AStyle) {
    const QString saut = TexteRetourLigne(AStyle);
    QString r;
    r.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte.at(i);
        if (c == u'\r') {
            r += saut;
            if (i + 1 < ATexte.size() && ATexte.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            r += saut;
        } else {
            r += c;
        }
    }
    return r;
}

QString RemplacerRetoursLigneParBr(const QString& ATexte) {
    QString r = ATexte;
    r.replace(QStringLiteral("\r\n"), QStringLiteral("<br>\r\n"));
    return r;
}

namespace {

// Wraps a text that holds no separator: each piece is cut after its last blank
// within the width, or at the width.
void CouperSansSeparateur(const QString& ATexte, int AEcart, const QString& ASeparateur, QString& AResultat) {
    qsizetype debut = 0;
    while (ATexte.size() - debut > AEcart) {
        qsizetype longueur = AEcart;
        for (qsizetype n = AEcart; n >= 1; --n)
            if (ATexte.at(debut + n - 1) == u' ') {
                longueur = n;
                break;
            }
        AResultat += QStringView(ATexte).mid(debut, longueur);
        AResultat += ASeparateur;
        debut += longueur;
    }
    AResultat += QStringView(ATexte).mid(debut);
}

} // namespace

QString CouperEnLignes(const QString& ATexte, int AEcart, const QString& ASeparateur) {
    if (AEcart < 1)
        return ATexte;
    QString r;
    qsizetype debut = 0;
    // Done in a loop rather than by recursion, so that a long text cannot
    // exhaust the stack; the result is the same.
    while (ATexte.size() - debut > AEcart) {
        const qsizetype sep = ASeparateur.isEmpty() ? -1 : ATexte.indexOf(ASeparateur, debut);
        if (sep < 0) {
            CouperSansSeparateur(ATexte.mid(debut), AEcart, ASeparateur, r);
            return r;
        }
        CouperSansSeparateur(ATexte.mid(debut, sep - debut), AEcart, ASeparateur, r);
        r += ASeparateur;
        debut = sep + ASeparateur.size();
    }
    r += QStringView(ATexte).mid(debut);
    return r;
}

QString CouperEnLignes(const QString& ATexte, int AEcart, TypeRetourLigne AStyle) {
    return CouperEnLignes(ATexte, AEcart, TexteRetourLigne(AStyle));
}

QString RemplacerCaracteresParEntites(const QString& ATexte, bool AAvecGuillemets) {
    QString r = ATexte;
    r.replace(u'&', QStringLiteral("&amp;"));
    r.replace(u'<', QStringLiteral("&lt;"));
    r.replace(u'>', QStringLiteral("&gt;"));
    if (AAvecGuillemets)
        r.replace(u'"', QStringLiteral("&quot;"));
    return r;
}

QString RemplacerEntitesParCaracteres(const QString& ATexte, const TEntitesSgml& ATable, bool AGarderAscii) {
    QString s = ATable.RemplacerNomsEntitesParCodes(ATexte);
    bool garde = false;
    qsizetype i = 0;
    // Every "&" now opens a checked numeric entity.
    while (i + 1 < s.size()) {
        if (s.at(i) != u'&') {
            ++i;
            continue;
        }
        const qsizetype fin = s.indexOf(u';', i);
        uint32_t code = 0;
        for (qsizetype k = i + 2; k < fin; ++k)
            code = code * 10 + uint32_t(s.at(k).unicode() - u'0');
        if (AGarderAscii && code < 128) {
            garde = true;
            i = fin + 1;
        } else {
            s.replace(i, fin - i + 1, QChar(char16_t(code)));
            ++i;
        }
    }
    return garde ? ATable.RemplacerCodesEntitesParNoms(s) : s;
}

QString RemplacerCaracteresNonEncodables(const QString& ATexte, TEncoding* AEncodage, const TEntitesSgml& ATable) {
    QString courant = ATexte;
    // Each pass replaces one character by ASCII text; the passes are bounded all the same.
    for (qsizetype passe = 0; passe <= ATexte.size(); ++passe) {
        const QString retour = Chaine::ConvertirParEncodage(courant, Defaut(AEncodage));
        if (retour == courant)
            break;
        qsizetype i = 0;
        while (i < courant.size() && i < retour.size() && courant.at(i) == retour.at(i))
            ++i;
        if (i >= courant.size())
            break;
        const QChar c = courant.at(i);
        courant.replace(c, ATable.EntiteDuCaractere(c));
    }
    return courant;
}

} // namespace vsm

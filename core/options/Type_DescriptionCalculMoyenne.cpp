#include "core/options/Type_DescriptionCalculMoyenne.h"

#include "core/options/KorOptionsApplication.h"

#include <QtCore/QRegularExpression>

namespace vsm {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString RS(const char16_t* ATexte) { return QString::fromUtf16(ATexte); }

// A "+" or "-" at parenthesis depth 0.
bool SigneHorsParentheses(const QString& ATexte) {
    int profondeur = 0;
    for (QChar c : ATexte) {
        if (c == u'(')
            ++profondeur;
        else if (c == u')')
            --profondeur;
        else if ((c == u'+' || c == u'-') && profondeur <= 0)
            return true;
    }
    return false;
}

QString Parentheser(const QString& ATexte) { return SigneHorsParentheses(ATexte) ? u'(' + ATexte + u')' : ATexte; }

// With the debug option the differing value shows in red; otherwise the
// value displayed elsewhere replaces it.
QString RougeOuAffiche(const QString& AValeur, const QString& AAffiche) {
    if (OptionsApplication().debug)
        return QStringLiteral("<font style=\"color:Red\">") + AValeur + QStringLiteral("</font>");
    return AAffiche;
}

QString Echapper(const QString& ATexte) { return ATexte.toHtmlEscaped(); }

struct TMarqueur {
    const char* Classe;
    const char16_t* Legende;
    bool Service;
};

const TMarqueur Marqueurs[] = {
    {"bonus", Type_DescriptionCalculMoyenne_RS_LegendeBonus, false},
    {"facult", Type_DescriptionCalculMoyenne_RS_LegendeFacult, false},
    {"nonbonus", Type_DescriptionCalculMoyenne_RS_LegendeNonBonus, false},
    {"nonfacult", Type_DescriptionCalculMoyenne_RS_LegendeNonFacult, false},
    {"sur20", Type_DescriptionCalculMoyenne_RS_LegendeSur20, false},
    {"inf10", Type_DescriptionCalculMoyenne_RS_LegendeInf10, true},
    {"mini", Type_DescriptionCalculMoyenne_RS_LegendeNoteMin, true},
    {"maxi", Type_DescriptionCalculMoyenne_RS_LegendeNoteMax, true},
};

} // namespace

void TDescriptionCalculMoyenne::ConcatMult(QString& AOperande, const QString& AOperateur, const QString& AOperation) {
    if (AOperande.isEmpty())
        AOperande = QStringLiteral("1");
    AOperande = Parentheser(AOperande) + AOperation + Parentheser(AOperateur);
}

void TDescriptionCalculMoyenne::ConcatAdd(QString& AOperande, const QString& AOperateur, const QString& AOperation) {
    if (!AOperande.isEmpty())
        AOperande += AOperation;
    AOperande += AOperateur;
}

QString TDescriptionCalculMoyenne::DescriptionEnChaine() const {
    QString t = ChaineNumerateur;
    ConcatMult(t, ChaineDenominateur, QStringLiteral(" / "));
    t += ChaineMultiplicateur + ChaineBonus;
    if (!ChaineResultat.isEmpty())
        t = ChaineResultat + QStringLiteral(" = ") + t;
    return t;
}

QString TDescriptionCalculMoyenne::DescriptionEnHTMLBody() const {
    // Rounded row.
    QString r = Echapper(ChaineNoteArrondie);
    const QString affiche = Echapper(ResultatAffiche);
    if (!r.isEmpty() && r != affiche)
        r = RougeOuAffiche(r, affiche);
    QString ligneArrondie;
    if (!r.isEmpty())
        ligneArrondie = QStringLiteral("</tr><tr class=\"margearrondi\"><td colspan=\"3\" class=\"complement\">") +
                        RS(Type_DescriptionCalculMoyenne_RS_NoteArrondieA) +
                        QStringLiteral("</td><td class=\"complement resultat\">") + r + QStringLiteral("</td>");

    // Weighted row.
    QString w = Echapper(ChaineNotePonderee);
    if (r.isEmpty() && !w.isEmpty() && w != affiche)
        w = RougeOuAffiche(w, affiche);
    QString lignePonderee;
    if (!w.isEmpty()) {
        const QString sens = ChaineBonus.startsWith(u'+') ? RS(Type_DescriptionCalculMoyenne_RS_DeBonus)
                                                          : RS(Type_DescriptionCalculMoyenne_RS_DeMalus);
        lignePonderee = QStringLiteral("</tr><tr><td colspan=\"2\" class=\"complement\">") + Echapper(ChaineBonus) +
                        u' ' + sens + QStringLiteral("&nbsp;&nbsp;</td><td class=\"spanFormule\">=</td><td class=\"") +
                        (r.isEmpty() ? QStringLiteral("complement resultat") : QStringLiteral("complement")) +
                        QStringLiteral("\">") + w + QStringLiteral("</td>");
    }

    // Result.
    QString v = Echapper(ChaineResultat);
    if (r.isEmpty() && w.isEmpty() && v != affiche)
        v = RougeOuAffiche(v, affiche);

    static const QRegularExpression ouvertureClasse(QStringLiteral("(<span\\s+class\\s*=\\s*\")"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString numerateur = ChaineNumerateur;
    numerateur.replace(ouvertureClasse, QStringLiteral("\\1spanFormule "));
    QString multiplicateur = Echapper(ChaineMultiplicateur);
    multiplicateur.replace(u' ', QStringLiteral("&nbsp;"));

    QString html;
    if (!ChaineTitre.isEmpty())
        html += QStringLiteral("<p class=\"titre\">") + Echapper(ChaineTitre) + QStringLiteral("</p>") + CRLF;
    html += QStringLiteral("<table class=\"tableFormule\" cellspacing=\"0\" cellpadding=\"0\">") + CRLF;
    html += QStringLiteral("<tr><td class=\"numera\">") + numerateur + QStringLiteral("</td></tr>") + CRLF;
    html += QStringLiteral("<tr><td><hr class=\"fraction\" noshade></td><td class=\"multipli\">") + multiplicateur +
            QStringLiteral("</td><td class=\"spanFormule\">=</td><td class=\"resultat\">") + v +
            QStringLiteral("</td></tr>") + CRLF;
    html += QStringLiteral("<tr><td class=\"numera\">") + Echapper(ChaineDenominateur) + QStringLiteral("</td>") +
            lignePonderee + ligneArrondie + QStringLiteral("</tr>") + CRLF;
    html += QStringLiteral("</table>") + CRLF;

    // Legend of the rules found in the numerator.
    QString devoirs, service;
    for (const TMarqueur& m : Marqueurs) {
        const QString classe = QString::fromLatin1(m.Classe);
        if (!ChaineNumerateur.contains(u'"' + classe + u'"'))
            continue;
        QString& bloc = m.Service ? service : devoirs;
        bloc += QStringLiteral("<div class=\"") + classe + QStringLiteral(" divFormule\">") + RS(m.Legende) +
                QStringLiteral("</div>") + CRLF;
    }
    auto entete = [](const char16_t* ATitre) -> QString {
        return QStringLiteral("<div class=\"separ divFormule\">") + RS(ATitre) + QStringLiteral("</div>") + CRLF;
    };
    if (!devoirs.isEmpty())
        devoirs = entete(Type_DescriptionCalculMoyenne_RS_ParametresDevoirs) + devoirs;
    if (!service.isEmpty())
        service = entete(Type_DescriptionCalculMoyenne_RS_ParametresService) + service;
    if (!devoirs.isEmpty() || !service.isEmpty())
        html += QStringLiteral("<div class=\"divFormule\">&nbsp;</div>") + CRLF + devoirs + service;
    return html;
}

QString TDescriptionCalculMoyenne::DescriptionEnHTML(const QString& ABGColor, const QString& ATitleColor) const {
    auto couleur = [](const QString& AValeur, const QString& ADefaut) -> QString {
        const QString c = AValeur.isEmpty() ? ADefaut : AValeur;
        return (c.startsWith(u'#') ? c : u'#' + c).toHtmlEscaped();
    };
    const QString fond = couleur(ABGColor, QStringLiteral("#ffffff"));
    const QString titre = couleur(ATitleColor, QStringLiteral("#800000"));
    QString html;
    html += QStringLiteral("<html style=\"border:none\">") + CRLF;
    html += QStringLiteral("<head>") + CRLF;
    html +=
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"application/xhtml+xml; charset=UTF-8\">") + CRLF;
    html += QStringLiteral("<style type=\"text/css\">") + CRLF;
    html += QStringLiteral(". {font-family:\"Arial\"; font-size:11px; margin-left:5px}") + CRLF;
    html += QStringLiteral(".tableFormule {text-align:center}") + CRLF;
    html += QStringLiteral(".spanFormule {margin:0px; font-weight:bold}") + CRLF;
    html += QStringLiteral(".divFormule {margin-left:20px; font-style:italic}") + CRLF;
    html += QStringLiteral(".titre {font-size:13px; font-weight:bold; color:\"") + titre + QStringLiteral("\"}") + CRLF;
    html += QStringLiteral(".fraction {width:100%; color:Gray; size:2}") + CRLF;
    html += QStringLiteral(".numera {padding-left:10px; padding-right:10px; letter-spacing:1px}") + CRLF;
    html += QStringLiteral(".multipli {padding-left:5px; padding-right:5px}") + CRLF;
    html += QStringLiteral(".resultat {font-size:12px; font-weight:bold; padding-left:10px}") + CRLF;
    html += QStringLiteral(".complement {font-size:12px; text-align:right}") + CRLF;
    html += QStringLiteral(".margearrondi {padding-top:12px}") + CRLF;
    html += QStringLiteral(".separ {color:Gray; margin-top:5px; margin-left:0px; font-style:normal; "
                           "text-decoration:underline}") +
            CRLF;
    html += QStringLiteral(".bonus {color:#408000}") + CRLF;
    html += QStringLiteral(".facult {color:#E57300}") + CRLF;
    html += QStringLiteral(".sur20 {color:#0060BF}") + CRLF;
    html += QStringLiteral(".inf10 {color:#6000BF}") + CRLF;
    html += QStringLiteral(".mini {color:#BF0040}") + CRLF;
    html += QStringLiteral(".maxi {color:#808000}") + CRLF;
    html += QStringLiteral(".nonbonus {color:#408000}") + CRLF;
    html += QStringLiteral(".nonfacult {color:#E57300}") + CRLF;
    html += QStringLiteral("</style>") + CRLF;
    html += QStringLiteral("</head>") + CRLF;
    html += QStringLiteral("<body scroll=\"no\" bgcolor=\"") + fond + QStringLiteral("\"> ") + DescriptionEnHTMLBody() +
            QStringLiteral(" </body>") + CRLF;
    html += QStringLiteral("</html>");
    return html;
}

} // namespace vsm

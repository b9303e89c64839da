#include "core/meta/FormatageResultat.h"

namespace vsm {

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

QString FormaterResultat(IResultat* AResultat) {
    if (!AResultat)
        return QString();
    QString texte = AResultat->Message();
    IResultats tous = AResultat->TousLesResultats();
    if (!tous.empty())
        texte += CRLF + CRLF + QStringLiteral("Détail :") + CRLF;
    for (const IPtr<IResultat>& r : tous)
        texte += CRLF + r->Message();
    return texte;
}

QString TexteDesResultats(IResultat* AResultat, bool AAvecTitres, const QString& ASeparateur) {
    if (!AResultat)
        return QString();
    QString texte = AResultat->Message();
    for (const IPtr<IResultat>& r : AResultat->TousLesResultats()) {
        texte += ASeparateur;
        if (AAvecTitres)
            if (IPtr<IResultatAvecTitre> t = Supports<IResultatAvecTitre>(r))
                texte += t->Titre() + CRLF;
        texte += r->Message();
    }
    return texte;
}

QString FormaterErreur(IResultat* AResultat, bool AAvecTitres, const QString& APrefixe) {
    return TexteDesResultats(AResultat, AAvecTitres, CRLF + APrefixe);
}

} // namespace vsm

#include "model/queries/RequetesVisu_IndividuMessage.h"

#include "platform/rtl/Chaines.h"

namespace vsm {

QString InitialeDe(const QString& ATexte) {
    if (ATexte.isEmpty())
        return {};
    return AnsiUpperCase(ATexte.left(1));
}

QString PrenomFormateDe(const QString& APrenom) {
    if (APrenom.isEmpty())
        return {};
    const QString minuscules = AnsiLowerCase(APrenom);
    QString resultat;
    // Positions count from 1, as the rule is stated.
    for (qsizetype i = 0; i < APrenom.size() && i < minuscules.size(); ++i) {
        const qsizetype position = i + 1;
        if (position >= 4 && minuscules.at(i) == u' ')
            break;
        if (position == 1 || APrenom.at(i - 1) == u'-')
            resultat += APrenom.at(i);
        else
            resultat += minuscules.at(i);
    }
    return resultat;
}

namespace {

QString AvecCivilite(const QString& ACivilite, const QString& ATexte) {
    return ACivilite.isEmpty() ? ATexte : QString(ACivilite + u' ' + ATexte);
}

QString PremierMotDe(const QString& APrenom) {
    const QString p = Trim(APrenom);
    const qsizetype blanc = p.indexOf(u' ');
    return blanc < 0 ? p : p.left(blanc);
}

QString SansCivilite(const TypeNomAFormater& A, int AMode) {
    const QString& nom = A.Nom;
    const QString& prenom = A.Prenom;
    auto nomPrenom = [&] { return prenom.isEmpty() ? nom : QString(nom + u' ' + prenom); };
    auto prenomNom = [&] { return nom.isEmpty() ? prenom : QString(prenom + u' ' + nom); };
    switch (AMode) {
    case MNP_Nom:
        return nom;
    case MNP_Prenom:
        return prenom;
    case MNP_Nom_Prenom:
        return nomPrenom();
    case MNP_Nom_IPrenom:
        return prenom.isEmpty() ? nom : QString(nom + u' ' + InitialeDe(prenom) + u'.');
    case MNP_INom_IPrenom: {
        QString t;
        if (!nom.isEmpty())
            t += InitialeDe(nom);
        if (!prenom.isEmpty())
            t += InitialeDe(prenom);
        if (t.size() == 1)
            t += u'.';
        return t;
    }
    case MNP_IPrenom_Nom:
        return prenom.isEmpty() ? nom : QString(InitialeDe(prenom) + QStringLiteral(". ") + nom);
    case MNP_Prenom_Nom:
        return prenomNom();
    case MNP_1er_Prenom:
        return prenom;
    case MNP_2eme_Prenom:
        return A.PrenomsEnUnTexte ? QString() : A.Prenom2;
    case MNP_3eme_Prenom:
        return A.PrenomsEnUnTexte ? QString() : A.Prenom3;
    case MNP_Prenoms:
        if (A.PrenomsEnUnTexte)
            return prenom;
        return Trim(prenom + u' ' + Trim(A.Prenom2 + u' ' + A.Prenom3));
    case MNP_Nom_Prenoms:
        if (A.PrenomsEnUnTexte)
            return nomPrenom();
        return Trim(nom + u' ' + Trim(prenom + u' ' + Trim(A.Prenom2 + u' ' + A.Prenom3)));
    case MNP_Nom_PremierPrenomFormatte:
        if (A.PrenomsEnUnTexte)
            return nomPrenom();
        return prenom.isEmpty() ? nom : QString(nom + u' ' + PrenomFormateDe(prenom));
    case MNP_PremierPrenomFormatte_Nom:
        if (A.PrenomsEnUnTexte)
            return prenomNom();
        return prenom.isEmpty() ? nom : QString(PrenomFormateDe(prenom) + u' ' + nom);
    case MNP_1er_PrenomFormatte:
        return A.PrenomsEnUnTexte ? prenom : PremierMotDe(prenom);
    default:
        return {};
    }
}

} // namespace

void FormaterNomSelonMode(const TypeNomAFormater& ANom, int AMode, QString& ATexte) {
    ATexte.clear();
    QString t;
    switch (AMode) {
    case MNP_Civ_Nom:
        t = AvecCivilite(ANom.Civilite, SansCivilite(ANom, MNP_Nom));
        break;
    case MNP_Civ_Nom_Prenom:
        t = AvecCivilite(ANom.Civilite, SansCivilite(ANom, MNP_Nom_Prenom));
        break;
    case MNP_Civ_Nom_IPrenom:
        t = AvecCivilite(ANom.Civilite, SansCivilite(ANom, MNP_Nom_IPrenom));
        break;
    case MNP_Civ_IPrenom_Nom:
        t = AvecCivilite(ANom.Civilite, SansCivilite(ANom, MNP_IPrenom_Nom));
        break;
    case MNP_Civ_Prenom_Nom:
        t = AvecCivilite(ANom.Civilite, SansCivilite(ANom, MNP_Prenom_Nom));
        break;
    case MNP_Civ_Nom_Prenoms:
        t = AvecCivilite(ANom.Civilite, SansCivilite(ANom, MNP_Nom_Prenoms));
        break;
    default:
        t = SansCivilite(ANom, AMode);
        break;
    }
    ATexte = Trim(t);
}

void FormaterNomEtPrenomsPersonne(const QString& ANom, const QString& APrenoms, const QString& ACivilite, int AMode,
                                  QString& ATexte) {
    TypeNomAFormater n;
    n.Nom = ANom;
    n.Prenom = APrenoms;
    n.Civilite = ACivilite;
    n.PrenomsEnUnTexte = true;
    FormaterNomSelonMode(n, AMode, ATexte);
}

} // namespace vsm

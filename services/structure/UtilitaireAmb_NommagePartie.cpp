#include "services/structure/UtilitaireAmb_NommagePartie.h"

#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"

#include <algorithm>

namespace vsm {

void DeclarerExceptionNommagePartie() { EExceptionSerialisable::DeclarerMetaInfoClasse(&ENommagePartie::Classe); }

namespace NommagePartie {

namespace {

const QString cMarqueNumero = QStringLiteral("&#");
const QString cMarqueLettre = QStringLiteral("&&");
// Past this many taken candidates the partition is taken to be hopeless.
constexpr int cMaxTentatives = 1000;

} // namespace

void DecouperModele(const QString& AModele, TypeFragment& ATexte, TypeFragment& AMarque) {
    for (const QString& marque : {cMarqueNumero, cMarqueLettre})
        if (AModele.endsWith(marque, Qt::CaseSensitive)) {
            ATexte = {AModele.left(AModele.length() - marque.length()), 1, 3};
            AMarque = {marque, -1, -1};
            return;
        }
    ATexte = {AModele, 1, 3};
    AMarque = {QString(), -1, -1};
}

QString AjusterFragments(const std::vector<TypeFragment>& AFragments, int AMax) {
    std::vector<int> longueurs;
    int excedent = -AMax;
    int prioriteMax = -1;
    for (const TypeFragment& f : AFragments) {
        longueurs.push_back(int(f.Str.length()));
        excedent += int(f.Str.length());
        prioriteMax = std::max(prioriteMax, f.PrioriteTroncage);
    }
    for (int p = 0; p <= prioriteMax && excedent > 0; ++p) {
        // The later fragment of that priority when several share it.
        int i = int(AFragments.size()) - 1;
        while (i >= 0 && AFragments[size_t(i)].PrioriteTroncage != p)
            --i;
        if (i < 0)
            continue;
        const int reserve = longueurs[size_t(i)] - AFragments[size_t(i)].Min;
        if (reserve <= 0)
            continue;
        if (excedent > reserve) {
            longueurs[size_t(i)] = AFragments[size_t(i)].Min;
            excedent -= reserve;
        } else {
            longueurs[size_t(i)] -= excedent;
            excedent = 0;
        }
    }
    QString r;
    for (size_t i = 0; i < AFragments.size(); ++i)
        r += AFragments[i].Str.left(longueurs[i]);
    return r;
}

QString NomCourtMatiere(TBaseXiAmb& ABase, uint32_t ANumeroMatiere) {
    const TypeMatiere* m = ABase.Xi<TXiMatiere>().Contenu(ANumeroMatiere);
    return m ? m->Libelle.left(6) : QString();
}

QString CodeOuNomCourtMatiere(TBaseXiAmb& ABase, uint32_t ANumeroMatiere) {
    const TypeMatiere* m = ABase.Xi<TXiMatiere>().Contenu(ANumeroMatiere);
    if (!m)
        return QString();
    return m->Code.isEmpty() ? m->Libelle.left(6) : m->Code;
}

QString ConstruireModeleNomPartie(TBaseXiAmb& ABase, uint32_t ANumeroClasse,
                                  TypeGenreGenerationAutomatiquePartie AGenre, const QString& ATexteLibre,
                                  bool AAvecLibelleMatiere, uint32_t ANumeroMatiere) {
    const TypeNommagePartie& nommage = ABase.ParametresRessources().NommageParties();
    const bool dedoublement = AGenre == GAPDedoublement || AGenre == GAPFillesGarcons;

    // The class is shown by its name.
    QString texteClasse;
    if (dedoublement ? nommage.FPrefixerPartiesDblAvecClasse : nommage.FPrefixerAvecClasse)
        if (const TypeClasse* c = ABase.Xi<TXiClasse>().Contenu(ANumeroClasse))
            texteClasse = c->Nom;
    const TypeFragment classe = texteClasse.isEmpty() ? TypeFragment{QString(), 0, -1} : TypeFragment{texteClasse, 2, 1};

    TypeFragment texte, marque;
    DecouperModele(nommage.FPrefixeStd, texte, marque);
    std::vector<TypeFragment> fragments;
    switch (AGenre) {
    case GAPMatiere:
        if (nommage.FPrefixerAvecMatiere)
            fragments = {classe,
                         {AAvecLibelleMatiere ? NomCourtMatiere(ABase, ANumeroMatiere)
                                              : CodeOuNomCourtMatiere(ABase, ANumeroMatiere),
                          2, 2},
                         texte,
                         marque};
        else
            fragments = {classe, texte, marque};
        break;
    case GAPDedoublement:
    case GAPFillesGarcons:
        DecouperModele(nommage.FSuffixePartiesDbl, texte, marque);
        fragments = {classe, texte, marque};
        break;
    case GAPAutre:
        if (nommage.FPrefixerAvecMatiere)
            fragments = {classe, {ATexteLibre, 2, 2}, texte, marque};
        else
            fragments = {classe, texte, marque};
        break;
    default:
        return QString();
    }
    return AjusterFragments(fragments, cLongueurMaxNomPartie);
}

QString Desambiguiser(QString& ABase, int ACompteur, bool ANumerote, int AMax) {
    if (ACompteur == 1)
        ABase += QLatin1Char('_');
    QString suffixe;
    if (ACompteur != -1)
        suffixe = ANumerote ? QString::number(ACompteur) : QString(QChar(char16_t(64 + ACompteur)));
    if (suffixe.length() > AMax)
        throw ENommagePartie(QStringLiteral("Pas assez de place pour désambiguïser un nom"));
    return ABase.left(AMax - int(suffixe.length())) + suffixe;
}

QString NomPartieLibre(TBaseXiAmb& ABase, const QString& AModele, uint32_t ANumeroPartition) {
    QString base, candidat;
    bool numerote = true;
    int compteur = 1;
    if (AModele.endsWith(cMarqueNumero) || AModele.endsWith(cMarqueLettre)) {
        numerote = AModele.endsWith(cMarqueNumero);
        base = AModele.left(AModele.length() - 2);
        candidat = base + (numerote ? QStringLiteral("1") : QStringLiteral("A"));
    } else if (!AModele.isEmpty()) {
        base = AModele;
        candidat = AModele;
        compteur = 0;
    } else {
        base = QStringLiteral("_");
        candidat = QStringLiteral("_1");
    }
    const TXiPartieDeClasse& parties = ABase.Xi<TXiPartieDeClasse>();
    while (parties.ChercherParPartitionEtNom(ANumeroPartition, candidat) != 0) {
        if (++compteur > cMaxTentatives)
            throw ENommagePartie(QStringLiteral("Impossibilite répétée de créer des parties"));
        candidat = Desambiguiser(base, compteur, numerote, cLongueurMaxNomPartie);
    }
    return candidat;
}

} // namespace NommagePartie

} // namespace vsm

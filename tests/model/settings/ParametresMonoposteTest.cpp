// Teacher-file and consultation-mode settings: defaults of a new base, the
// password recorded only in scrambled form, the rights copied but not
// recorded, and replays that change nothing.

#include "model/settings/ParametresMonoposte.h"
#include "model/settings/ParametresVesmarin.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;

TEST(ParametresMonoposte, DefautsDUneNouvelleBase) {
    const TParametresMonoposte m;
    EXPECT_EQ(m.EtatConsultation(), 0);
    EXPECT_TRUE(m.MotDePasseMode(1).FValeurChiffree.isEmpty());
    const TypeDroitsModeConsultation& d1 = m.DroitsMode(0);
    EXPECT_TRUE(d1.AccesFichesEleves && d1.AccesImpressionBulletinsReleves && d1.AccesPunitionsSanctions);
    EXPECT_FALSE(d1.AutoriserStatistiques);
    EXPECT_EQ(d1.SemainesApres, 1);
    EXPECT_EQ(m.DroitsMode(1), TypeDroitsModeConsultation());
    EXPECT_TRUE(m.DroitsCourants().AutoriserStatistiques);
    int actives = 0;
    for (bool f : m.Fonctionnalites(0))
        actives += f;
    EXPECT_EQ(actives, 14);
    EXPECT_TRUE(m.Fonctionnalites(0)[24]);
    EXPECT_FALSE(m.Fonctionnalites(0)[9]);
    EXPECT_TRUE(m.Fonctionnalites(1)[16]);
    EXPECT_FALSE(m.Fonctionnalites(1)[0]);
}

TEST(ParametresMonoposte, MotDePasseEnregistreChiffre) {
    TParametresMonoposte m;
    TLienInstalle l(m);
    TypeMotDePasseChiffre mdp;
    mdp.SetEnClair(QStringLiteral("secret"));
    m.SetMotDePasseMode(mdp, 3);
    m.SetMotDePasseMode(mdp, 0);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_EQ(l.Lien.Copies, 0);

    m.SetMotDePasseMode(mdp, 2);
    m.SetMotDePasseMode(mdp, 2);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 1);
    const QString texte = l.Lien.Modifications[0].Dictionnaire().GetChaine(QString());
    EXPECT_EQ(texte, mdp.GetEnHexa());
    EXPECT_FALSE(texte.contains(QStringLiteral("secret"), Qt::CaseInsensitive));
    EXPECT_TRUE(m.MotDePasseMode(2).MemeValeurQue(QStringLiteral("secret")));

    // Rights take a copy and record nothing; replays change nothing.
    TypeDroitsModeConsultation d = m.DroitsMode(1);
    d.AccesOrientations = true;
    m.SetDroitsMode(1, d);
    m.SetDroitsMode(2, d);
    EXPECT_EQ(l.Lien.Copies, 2);
    EXPECT_EQ(l.Lien.Modifications.size(), 1u);
    TParametresMonoposte copie;
    l.Lien.Rejouer(copie);
    EXPECT_TRUE(copie.MotDePasseMode(2).FValeurChiffree.isEmpty());
}

TEST(ParametresVesmarin, InitialiserVideLeRegistre) {
    TParametresVesmarin v;
    v.GetCompteurIdentBaseDOrigine().SetCompteurIdent(QStringLiteral("ELEVE"), 12);
    v.SetBaseModifiee(true);
    v.SetDateGeneration(45000);
    TLienInstalle l(v);
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreBooleen(false));
    v.AppliquerModification(0, d);
    EXPECT_TRUE(v.GetBaseModifiee());
    EXPECT_EQ(l.Lien.Copies, 0);
    v.Initialiser();
    EXPECT_TRUE(v.GetCompteurIdentBaseDOrigine().Compteurs().empty());
    EXPECT_EQ(v.GetArticlesSupprimes().NombreTables(), 0);
    EXPECT_FALSE(v.GetBaseModifiee());
    EXPECT_EQ(v.GetDateGeneration(), 0);
}

} // namespace
} // namespace vsm

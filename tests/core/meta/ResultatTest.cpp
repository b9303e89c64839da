#include "core/meta/BinaryFormatter.h"
#include "core/meta/ExceptionsStd.h"
#include "core/meta/FormatageResultat.h"
#include "core/meta/ResultatBase.h"
#include "core/meta/ResultatDebug.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

IPtr<IResultat> Erreur(const QString& AMessage) {
    return IPtr<IResultat>(Creer<TErreur>(AMessage)->InterfaceResultat());
}

template <class T>
IPtr<IResultat> Nouveau() {
    return IPtr<IResultat>(Creer<T>()->InterfaceResultat());
}

class TResultatTitre : public TResultatAvecTitre {
    VSM_OBJET_SERIALISABLE(TResultatTitre)
public:
    QString Titre() override { return QStringLiteral("Titre"); }
    QString Message() override { return QStringLiteral("avec titre"); }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatTitre, TResultatAvecTitre)

class Resultats : public ::testing::Test {
protected:
    void SetUp() override { DeclarerClassesResultats(); }

    // Writes with AEcrire, then hands a reader over the bytes to ALire.
    void AllerRetour(bool AAvecTaille, const std::function<void(IFormatter*)>& AEcrire,
                     const std::function<void(IFormatter*)>& ALire) {
        TFluxMemoire flux;
        {
            IPtr<TBinaryFormatter> f(AAvecTaille ? Creer<TBinaryFormatterWithSize>(nullptr, true, &flux, false)
                                                 : Creer<TBinaryFormatter>(nullptr, true, &flux, false));
            AEcrire(f.get());
        }
        flux.SetPosition(0);
        IPtr<TBinaryFormatter> f(AAvecTaille ? Creer<TBinaryFormatterWithSize>(nullptr, true, &flux, false)
                                             : Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        ALire(f.get());
        EXPECT_EQ(flux.Restant(), 0);
    }
};

} // namespace

TEST_F(Resultats, ReadyMadeMessagesAndFlags) {
    struct {
        IPtr<IResultat> R;
        const char* Message;
        bool Erreur;
        bool Annulation;
    } const cas[] = {
        {Nouveau<TResultatBaseContexteIncorrect>(), "Contexte d'appel incorrect", true, false},
        {Nouveau<TResultatBaseAnnulationTraitementAvecErreur>(), "Erreur sur traitement comptabilisée dans les Echecs",
         true, true},
        {Nouveau<TResultatBaseDroitsInsuffisants>(), "Droits insuffisants", true, true},
        {Nouveau<TResultatBaseAnnulationTraitementSansErreur>(), "Erreur sur traitement comptabilisée dans les Succes",
         false, true},
        {Nouveau<TResultatBaseSuppressionElementImpossible>(), "Erreur(s) lors de la suppression d'un article", true,
         false},
        {Nouveau<TResultatBaseModificationElementImpossible>(), "Modification impossible", true, false},
        {Nouveau<TResultatBaseModificationElementParDefautImpossible>(), "C'est un article par défaut !!", true, false},
        {Nouveau<TResultatLettreOriginaleInexistante>(),
         "Le modèle original de la lettre type est introuvable sur le disque.", true, false},
        {Nouveau<TResultatRepertoireLettresOriginalesInexistant>(),
         "Le répertoire contenant les lettres types originales n'existe pas.", true, false},
        {Nouveau<TResultatBaseLoginDejaUtilise>(), "Cet identifiant est déjà utilisé !", true, false},
        {Nouveau<TResultatErreurFichierPhoto>(), "Erreur lors de la manipulation d'un fichier photo", false, false},
        {Nouveau<TResultatBase>(), "", true, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.R->Message(), QString::fromUtf8(c.Message));
        EXPECT_EQ(c.R->EstErreur(), c.Erreur) << c.Message;
        EXPECT_EQ(c.R->EstAnnulation(), c.Annulation) << c.Message;
    }
    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(cas[2].R));
    EXPECT_FALSE(Supports<IResultatDroitsInsuffisant>(cas[1].R));
}

TEST_F(Resultats, LeverRaisesByCancellation) {
    struct {
        IPtr<IResultat> R;
        bool Annulation;
    } const cas[] = {
        {IPtr<IResultat>(Creer<TErreurAnnulation>(QStringLiteral("annulé"))->InterfaceResultat()), true},
        {Nouveau<TResultatBaseDroitsInsuffisants>(), true},
        {Erreur(QStringLiteral("échec")), false},
        {Nouveau<TResultatBaseContexteIncorrect>(), false},
    };
    for (const auto& c : cas) {
        try {
            c.R->Lever();
        } catch (const EResultatAnnulation& e) {
            EXPECT_TRUE(c.Annulation);
            EXPECT_EQ(e.Message(), c.R->Message());
            EXPECT_EQ(e.Resultat(), c.R);
        } catch (const EResultat& e) {
            EXPECT_FALSE(c.Annulation);
            EXPECT_EQ(e.Message(), c.R->Message());
            EXPECT_EQ(e.Resultat(), c.R);
        }
    }
    EResultat sans;
    EXPECT_TRUE(sans.Message().isEmpty());
    EXPECT_FALSE(sans.GetResultat());
}

TEST_F(Resultats, SubResultTreeAndFormatting) {
    IPtr<IResultat> r = Erreur(QStringLiteral("racine"));
    EXPECT_EQ(FormaterResultat(r.get()), QStringLiteral("racine"));
    IPtr<IResultat> enfant = Erreur(QStringLiteral("enfant"));
    IPtr<IResultat> petitEnfant = Erreur(QStringLiteral("petit-enfant"));
    enfant->AjouterResultat(petitEnfant.get());
    enfant->AjouterA(r.get());
    r->AjouterResultat(nullptr);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->TousLesResultats().size(), 2u);
    EXPECT_EQ(FormaterResultat(r.get()), QStringLiteral("racine\r\n\r\nDétail :\r\n\r\nenfant\r\npetit-enfant"));

    IPtr<IResultat> titre = Nouveau<TResultatTitre>();
    r->AjouterResultat(titre.get());
    EXPECT_EQ(TexteDesResultats(r.get(), true, QStringLiteral(" | ")),
              QStringLiteral("racine | enfant | petit-enfant | Titre\r\navec titre"));
    EXPECT_EQ(FormaterErreur(r.get(), false, QStringLiteral("- ")),
              QStringLiteral("racine\r\n- enfant\r\n- petit-enfant\r\n- avec titre"));
}

TEST_F(Resultats, ACycleIsRefused) {
    IPtr<IResultat> a = Erreur(QStringLiteral("a"));
    IPtr<IResultat> b = Erreur(QStringLiteral("b"));
    a->AjouterResultat(b.get());
    EXPECT_THROW(b->AjouterResultat(a.get()), EInvalidOperation);
    EXPECT_THROW(a->AjouterResultat(a.get()), EInvalidOperation);
    EXPECT_EQ(b->NombreResultats(), 0);
}

TEST_F(Resultats, ErrorsGatherUnderOneError) {
    IPtr<IErreur> cible;
    IPtr<IErreur> e1 = Supports<IErreur>(Erreur(QStringLiteral("un")));
    IPtr<IErreur> e2 = Supports<IErreur>(Erreur(QStringLiteral("deux")));
    e1->AjouterDansErreur(cible, QStringLiteral("Plusieurs erreurs"));
    ASSERT_TRUE(cible);
    EXPECT_EQ(cible->Message(), QStringLiteral("Plusieurs erreurs"));
    e2->AjouterDansErreur(cible, QStringLiteral("ignoré"));
    EXPECT_EQ(cible->NombreResultats(), 2);
}

TEST_F(Resultats, ExceptionWrapsAParentResult) {
    EResultat e(Erreur(QStringLiteral("détail")));
    e.AjouterResultatParent(Erreur(QStringLiteral("général")));
    EXPECT_EQ(e.Message(), QStringLiteral("général"));
    ASSERT_EQ(e.Resultat()->NombreResultats(), 1);
    EXPECT_EQ(e.Resultat()->Resultats()[0]->Message(), QStringLiteral("détail"));
}

// A failure crosses a boundary with its class, message and sub-result tree, and goes up with its own class.
TEST_F(Resultats, ExceptionsRoundTripWithTheirClass) {
    for (bool avecTaille : {false, true}) {
        IPtr<IResultat> r = Nouveau<TResultatBaseDroitsInsuffisants>();
        IPtr<IResultat> detail = Erreur(QStringLiteral("ligne 3"));
        detail->AjouterResultat(Nouveau<TResultatBaseModificationElementImpossible>().get());
        r->AjouterResultat(detail.get());
        EResultatAnnulation origine(r);
        AllerRetour(
            avecTaille, [&](IFormatter* f) { EcrireException(f, &origine); },
            [&](IFormatter* f) {
                std::unique_ptr<EExceptionSerialisable> lue = LireException(f);
                ASSERT_TRUE(lue);
                EXPECT_STREQ(lue->ClassName(), "EResultatAnnulation");
                try {
                    lue->Raise();
                } catch (const EResultatAnnulation& e) {
                    EXPECT_EQ(e.Message(), QStringLiteral("Droits insuffisants"));
                    ASSERT_TRUE(e.Resultat());
                    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(e.Resultat()));
                    EXPECT_EQ(FormaterResultat(e.Resultat().get()), FormaterResultat(r.get()));
                } catch (...) {
                    ADD_FAILURE() << "raised with another class";
                }
            });
    }
}

TEST_F(Resultats, PlainExceptionsRoundTrip) {
    TExceptionFichierExistant origine(QStringLiteral("Le fichier existe"), 45123.5);
    AllerRetour(
        false, [&](IFormatter* f) { EcrireException(f, &origine); },
        [&](IFormatter* f) {
            std::unique_ptr<EExceptionSerialisable> lue = LireException(f);
            auto* e = dynamic_cast<TExceptionFichierExistant*>(lue.get());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->Message(), QStringLiteral("Le fichier existe"));
            EXPECT_EQ(e->DateFichier(), 45123.5);
        });
    AllerRetour(
        false, [&](IFormatter* f) { EcrireException(f, nullptr); },
        [&](IFormatter* f) { EXPECT_FALSE(LireException(f)); });
}

TEST_F(Resultats, AnExceptionWithoutResultKeepsItsMessage) {
    EResultat origine;
    origine.SetMessage(QStringLiteral("message seul"));
    AllerRetour(
        false, [&](IFormatter* f) { EcrireException(f, &origine); },
        [&](IFormatter* f) {
            std::unique_ptr<EExceptionSerialisable> lue = LireException(f);
            auto* e = dynamic_cast<EResultat*>(lue.get());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->Message(), QStringLiteral("message seul"));
            EXPECT_FALSE(e->Resultat());
        });
}

TEST_F(Resultats, ObjectsThatAreNotResultsAreDropped) {
    // A result whose sub-results hold an exception: it is read, then dropped.
    AllerRetour(
        false,
        [&](IFormatter* f) {
            f->EcrireChaine(QStringLiteral("TRESULTAT"));
            f->EcrireEntier(2);
            EResultat e;
            f->EcrireInterface(e.Interface(), &TFSComplet);
            f->EcrireInterface(Erreur(QStringLiteral("gardé")).get(), &TFSComplet);
        },
        [&](IFormatter* f) {
            IPtr<IInterface> lu = f->LireInterface(&TFSComplet);
            IPtr<IResultat> r = Supports<IResultat>(lu);
            ASSERT_TRUE(r);
            ASSERT_EQ(r->NombreResultats(), 1);
            EXPECT_EQ(r->Resultats()[0]->Message(), QStringLiteral("gardé"));
        });
}

// A stream nesting results deeper than any real tree is refused instead of exhausting the stack.
TEST_F(Resultats, NestingDepthIsBounded) {
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        for (int i = 0; i < 10000; ++i) {
            f->EcrireChaine(QStringLiteral("TRESULTAT"));
            f->EcrireEntier(1);
        }
        f->EcrireChaine(QStringLiteral("NIL"));
    }
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    EXPECT_THROW(f->LireInterface(&TFSComplet), EReadError);
}

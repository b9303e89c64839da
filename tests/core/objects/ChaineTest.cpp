#include "core/objects/Chaine.h"
#include "core/objects/Comparaison.h"
#include "core/objects/Comparaisons_TypesCommuns.h"
#include "core/objects/UtilitaireFormatage.h"
#include "platform/rtl/Encodages.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
namespace CTC = vsm::Comparaisons_TypesCommuns;

namespace {
QString U(const char* ATexte) { return QString::fromUtf8(ATexte); }
} // namespace

TEST(Comparaisons_TypesCommuns, NumbersAndChaining) {
    TypeResultatComparaison r = 5;
    EXPECT_TRUE(CTC::ComparerInteger(-1, 1, r));
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(CTC::ComparerInteger(3, 3, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(CTC::ComparerCardinal(0xFFFFFFFFu, 1, r)) << "unsigned order";
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(CTC::ComparerByte(200, 100, r));
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(CTC::ComparerWord(1, 65535, r));
    EXPECT_EQ(r, -1);
    const uint8_t a[] = {1, 0x80, 3}, b[] = {1, 0x7F, 9};
    EXPECT_TRUE(CTC::ComparerMemoire(a, b, 3, r)) << "bytes compare unsigned";
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(CTC::ComparerMemoire(a, b, 1, r));
    EXPECT_FALSE(CTC::ComparerMemoire(a, b, 0, r));
}

TEST(Comparaisons_TypesCommuns, TolerantReals) {
    TypeResultatComparaison r;
    EXPECT_FALSE(CTC::ComparerReelTolerant(1.0, 1.0 + 1e-13, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(CTC::ComparerReelTolerant(1.0, 1.001, r));
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(CTC::ComparerReelTolerant(0.0, 5e-13, r)) << "absolute floor of 1e-12";
    EXPECT_TRUE(CTC::ComparerReelTolerant(1e6, 1e6 + 1e-5, r)) << "relative: 1e-6 allowed, 1e-5 is not";
    EXPECT_TRUE(CTC::ComparerDouble(1.0, 1.0 + 1e-13, r)) << "ComparerDouble is exact";
}

TEST(Comparaisons_TypesCommuns, Texts) {
    struct Cas {
        bool (*comparer)(const QString&, const QString&, TypeResultatComparaison&);
        const char* a;
        const char* b;
        int attendu;
    };
    const std::vector<Cas> cas = {
        {CTC::ComparerTexte, "a", "A", -1},
        {CTC::ComparerTexte, "B", "a", 1},
        {CTC::ComparerTexteSansCasse, "élève", "ÉLÈVE", 0},
        {CTC::ComparerTexteSansCasse, "eleve", "élève", -1},
        {CTC::ComparerTexteTri, "co-op", "coa", -1},
        {CTC::ComparerTexteTri, "Zoé", "abel", 1},
        {CTC::ComparerTexteTriVidesALaFin, "", "a", 1},
        {CTC::ComparerTexteTriVidesALaFin, "a", "", -1},
        {CTC::ComparerTexteTriVidesALaFin, "", "", 0},
        {CTC::ComparerTexteTriVidesALaFin, "b", "A", 1},
    };
    for (const Cas& c : cas) {
        TypeResultatComparaison r = 9;
        EXPECT_EQ(c.comparer(U(c.a), U(c.b), r), c.attendu != 0) << c.a << " / " << c.b;
        EXPECT_EQ(r, c.attendu) << c.a << " / " << c.b;
    }
}

namespace {
class TNote : public TCustomComparable {
public:
    explicit TNote(int AValeur) : TCustomComparable(false), FValeur(AValeur) {}
    TypeResultatComparaison CompareTo(TObjetInterfacable* AAutre, int32_t AOrdre) override {
        const int autre = static_cast<TNote*>(AAutre)->FValeur;
        const int r = FValeur < autre ? -1 : (FValeur > autre ? 1 : 0);
        return TypeResultatComparaison(AOrdre == 1 ? -r : r);
    }
    int FValeur;
};
class TSimple : public TObjetInterfacable {
public:
    TSimple() : TObjetInterfacable(false) {}
};
} // namespace

TEST(Comparaison, ComparableFirstThenReferences) {
    TNote* n5 = Creer<TNote>(5);
    TNote* n7 = Creer<TNote>(7);
    TSimple* s1 = Creer<TSimple>();
    TSimple* s2 = Creer<TSimple>();
    EXPECT_EQ(TCustomComparable::ComparerObjets(n5, n7, 0), -1);
    EXPECT_EQ(TCustomComparable::ComparerObjets(n5, n7, 1), 1);
    // Only the second is comparable: the negation of its answer.
    class TParAdresse : public TCustomComparable {
    public:
        TParAdresse() : TCustomComparable(false) {}
        TypeResultatComparaison CompareTo(TObjetInterfacable*, int32_t) override { return 1; }
    };
    TParAdresse* p = Creer<TParAdresse>();
    EXPECT_EQ(TCustomComparable::ComparerObjets(s1, p, 0), -1);
    EXPECT_EQ(TCustomComparable::ComparerObjets(p, s1, 0), 1);
    const int parAdresse = s1 < s2 ? -1 : 1;
    EXPECT_EQ(TCustomComparable::ComparerObjets(s1, s2, 0), parAdresse);
    EXPECT_EQ(TCustomComparable::ComparerObjets(s1, s2, 1), -parAdresse);
    EXPECT_EQ(ComparerReferences(s1, s1, 1), 0);
    EXPECT_EQ(ComparerReferences(nullptr, s1, 0), -1);
    EXPECT_EQ(n5->RefCount(), 0) << "no reference taken";
    for (TObjetInterfacable* o : std::vector<TObjetInterfacable*>{n5, n7, s1, s2, p})
        o->Liberer();
}

TEST(Chaine, EditingOperations) {
    QString t = U(" \t a b \t");
    EXPECT_EQ(Chaine::SupprimerBlancs(t), 5);
    EXPECT_EQ(t, "a b");
    t = U("  x");
    EXPECT_EQ(Chaine::SupprimerBlancsFin(t), 0);
    EXPECT_EQ(Chaine::SupprimerBlancsDebut(t), 2);
    EXPECT_EQ(Chaine::CompleterAvecEspaces("ab", 4), "ab  ");
    EXPECT_EQ(Chaine::CompleterAvecEspaces("abcde", 4), "abcde");
    t = "a-b.c-d";
    Chaine::SupprimerCaracteres(t, "-.");
    EXPECT_EQ(t, "abcd");
    t = U("01 23-é45");
    Chaine::GarderChiffres(t);
    EXPECT_EQ(t, "012345");
    EXPECT_EQ(Chaine::RemplacerSuite("nom.ext.bak", ".", ".npr"), "nom.npr");
    EXPECT_EQ(Chaine::RemplacerSuite("nom", ".", ".npr"), "nom.npr");
    t = "abc";
    Chaine::RemplirAvecCaractere(t, u'*');
    EXPECT_EQ(t, "***");

    QString tete;
    t = "a;b;c";
    Chaine::ExtraireJusquA(t, u';', tete);
    EXPECT_EQ(tete, "a");
    EXPECT_EQ(t, "b;c");
    t = "abc";
    Chaine::ExtraireJusquA(t, u';', tete);
    EXPECT_EQ(tete, "abc");
    EXPECT_EQ(t, "");
    t = "a::b::c";
    Chaine::ExtraireJusquAChaine(t, "::", tete);
    EXPECT_EQ(tete, "a");
    EXPECT_EQ(t, "b::c");

    t.clear();
    Chaine::AjouterAvecSeparateur(t, "a", ", ");
    Chaine::AjouterAvecSeparateur(t, "b", ", ");
    EXPECT_EQ(t, "a, b");
    Chaine::AjouterLigne(t, "c");
    EXPECT_EQ(t, "a, b\r\nc");
    EXPECT_EQ(Chaine::PremiereLettreMajuscule(U("élève")), U("Élève"));
    EXPECT_EQ(Chaine::PremiereLettreMajuscule(""), "");
    EXPECT_TRUE(Chaine::EstChiffre(u'7'));
    EXPECT_FALSE(Chaine::EstChiffre(u'a'));
    EXPECT_TRUE(Chaine::ContientCaractere(u'b', "abc"));
    EXPECT_TRUE(Chaine::CaracteresEgauxSansCasse(u'é', u'É'));
    EXPECT_FALSE(Chaine::CaracteresEgauxSansCasse(u'e', u'é'));
    EXPECT_EQ(Chaine::ComparerSansCasseNiAccents(U("Élève"), "eleve"), 0);
}

TEST(Chaine, Decouper) {
    struct Cas {
        const char* texte;
        int maximum;
        QStringList attendu;
    };
    const std::vector<Cas> cas = {
        {"a;b;c", 2, {"a", "b;c"}},
        {"a;b;c", -1, {"a", "b", "c"}},
        {"a;b;c", 0, {}},
        {"a;b;c", 1, {"a;b;c"}},
        {"", -1, {""}},
        {"a;", -1, {"a", ""}},
        {"a;b", 5, {"a", "b"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Chaine::Decouper(c.texte, ";", c.maximum), c.attendu) << c.texte << " max " << c.maximum;
}

TEST(Chaine, EscapedJoinAndSplit) {
    const QString joint = Chaine::JoindreAvecEchappement({"a|b", "c!"}, u'|', u'!');
    EXPECT_EQ(joint, "a!|b|c!!|");
    EXPECT_EQ(joint.size(), 9);
    EXPECT_EQ(Chaine::SeparerAvecEchappement(joint, u'|', u'!'), (QStringList{"a|b", "c!"}));
    EXPECT_EQ(Chaine::SeparerAvecEchappement("", u'|', u'!'), QStringList{});
    const QStringList vides{"", "", "x"};
    EXPECT_EQ(Chaine::SeparerAvecEchappement(Chaine::JoindreAvecEchappement(vides, u'|', u'!'), u'|', u'!'), vides);
    for (const char* tronque : {"a|b", "a!", "a|b!"}) {
        try {
            Chaine::SeparerAvecEchappement(tronque, u'|', u'!');
            ADD_FAILURE() << tronque;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), U("Chaîne de caractères tronquée"));
        }
    }
}

TEST(Chaine, EncodingsAndFileNames) {
    EXPECT_TRUE(Chaine::ContientNonAscii(U("é")));
    EXPECT_FALSE(Chaine::ContientNonAscii("abc~"));
    EXPECT_EQ(Chaine::ConvertirParEncodage(U("Œuvre 中"), TEncoding::Default()), U("Œuvre ?"));
    EXPECT_EQ(Chaine::ConvertirEnNomFichierAscii(U("Relevé de notes: 3ème/4ème?")), "Releve_de_notes_3eme4eme");
    EXPECT_EQ(Chaine::ConvertirEnNomFichierAscii(U("a*b\"c~d\\e<f>g|h,i")), "abcdefghi");
    EXPECT_EQ(Chaine::ConvertirEnNomFichierAscii(U("中文")), "") << "what ASCII cannot hold disappears";
    EXPECT_EQ(Chaine::ConvertirEnNomFichierAscii(".."), "__");
    EXPECT_EQ(Chaine::ConvertirEnNomFichierAscii(U("a\nb")), "ab");
    EXPECT_EQ(Chaine::ConvertirCasse(U("ÉLÈVE"), 1), U("élève"));
    EXPECT_EQ(Chaine::ConvertirCasse(U("ÉLÈVE"), 3), "eleve");
    EXPECT_EQ(Chaine::ConvertirCasse(U("ÉLÈVE"), 2), U("ÉLÈVE"));

    TEncoding* e = nullptr;
    EXPECT_EQ(Chaine::DetecterEncodage(QByteArray("\xFF\xFE"), e, TEncoding::UTF8()), 2);
    EXPECT_EQ(e, TEncoding::Unicode());
    EXPECT_EQ(Chaine::DetecterEncodage(QByteArray("abc"), e, TEncoding::UTF8()), 0);
    EXPECT_EQ(e, TEncoding::UTF8());
    e = TEncoding::GetEncoding(850);
    Chaine::LibererEncodage(e);
    EXPECT_EQ(e, nullptr);
}

TEST(UtilitaireFormatage, Telephones) {
    using T = TUtilitaireTelephone;
    EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces("0123456789"), "01 23 45 67 89");
    EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(" 0123456789 "), "0123456789");
    EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces("01234"), "01 23 4  ");
    EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces("   "), "");
    EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit("1234"), "1234        ");
    EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit("  "), "");
    EXPECT_EQ(T::StrTelephoneToNumeroTelephone(" 01.23/45-67 89 "), "0123456789");
    EXPECT_EQ(T::FormateNumeroDeTelephonePortable({" +33 ", "0612345678"}, true), "(+33) 06 12 34 56 78");
    EXPECT_EQ(T::FormateNumeroDeTelephonePortable({"+33", "0612345678"}, false), "06 12 34 56 78");
    EXPECT_EQ(T::FormateNumeroDeTelephonePortable({" ", "0612345678"}, true), "06 12 34 56 78");
    EXPECT_EQ(T::FormateNumeroDeTelephonePortable({"+33", ""}, true), "");
}

TEST(UtilitaireFormatage, DateFormatsFollowTheSeparators) {
    using D = TUtilitaireDate;
    EXPECT_EQ(D::GetFormatDateCourt(true, true), "dd/mm/yy");
    EXPECT_EQ(D::GetFormatDateCourt(true, false), "dd/mm");
    EXPECT_EQ(D::GetFormatDateCourt(false, true), "dd mmm yy");
    EXPECT_EQ(D::GetFormatDateLong(true), "dd mmmmm yyyy");
    EXPECT_EQ(D::GetFormatDatePourComparaison(true), "yyyymmddhhnn");
    EXPECT_EQ(D::GetFormatHeure(true), "hh:mm:ss");
    TFormatSettings autres;
    autres.DateSeparator = u'.';
    autres.TimeSeparator = u'h';
    TPorteeFormatSettings portee(autres);
    EXPECT_EQ(D::GetFormatDateCourt(true, true), "dd.mm.yy");
    EXPECT_EQ(D::GetFormatHeure(false), "hhhmm");
}

TEST(UtilitaireFormatage, TextsAndNumbers) {
    using C = TUtilitaireChaine;
    EXPECT_EQ(C::EnleveRetourChariot("a\r\nb\nc\r\n"), "a b\nc ");
    EXPECT_EQ(C::StrIntegerToCompare(42, 5), "00042");
    EXPECT_EQ(C::StrIntegerToCompare(-5, 3), "-05") << "the sign stays in front";
    EXPECT_EQ(C::StrIntegerToCompare(123456, 3), "123456");
    EXPECT_EQ(C::StrIntegerToInverseCompare(0), "2147483647");
    EXPECT_EQ(C::StrIntegerToInverseCompare(2147483647), "0");
    EXPECT_EQ(C::StrIntegerToInverseCompare(-1), "2147483648") << "no 32-bit overflow";
    for (const char* oui : {"école", "Hôtel", "y", "été", "Ulysse", "Ï"})
        EXPECT_TRUE(C::CommenceParUneVoyelleOuH(U(oui))) << oui;
    for (const char* non : {"classe", "", "1er", "Zoé", "ÿ"})
        EXPECT_FALSE(C::CommenceParUneVoyelleOuH(U(non))) << non;

    EXPECT_FALSE(UtilitaireFormatage::ChainesDifferentes(U(" Élève "), "eleve"));
    EXPECT_TRUE(UtilitaireFormatage::ChainesDifferentes("eleve", "eleves"));

    QString t;
    UtilitaireFormatage::AjouterTexte(t, U("élèves"), ", ");
    UtilitaireFormatage::AjouterTexte(t, "profs", ", ");
    EXPECT_EQ(t, U("Élèves, profs"));

    t.clear();
    UtilitaireFormatage::AjouterNombreEtLibelle(t, 0, "devoir", ", ", "devoirs");
    UtilitaireFormatage::AjouterNombreEtLibelle(t, 1, "note", ", ", "notes");
    UtilitaireFormatage::AjouterNombreEtLibelle(t, 2, "absence", ", ", "absences");
    EXPECT_EQ(t, "0 devoir, 1 note, 2 absences");
}

TEST(UtilitaireFormatage, NomNumerote) {
    struct Cas {
        const char* base;
        int maximum, numero, chiffres;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"Devoir_12", 10, 7, 3, "Devoir_007"},    {"Evaluation", 8, 3, 2, "Evalu_03"},
        {"Evaluation", 8, 1000, 3, "Evaluati"},   {"Devoir_12", 30, 1000, 3, "Devoir_12_ERREUR"},
        {"Devoir", 10, 5, 10, "Devoir_ERR"},      {"a_1_2", 20, 3, 2, "a_1_03"},
        {"Devoir_", 20, 3, 2, "Devoir__03"},      {"Devoir", 20, -5, 3, "Devoir_-05"},
        {"Devoir", 20, -500, 3, "Devoir_ERREUR"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(UtilitaireFormatage::NomNumerote(c.base, c.maximum, c.numero, c.chiffres), c.attendu)
            << c.base << " " << c.numero;
}

TEST(UtilitaireFormatage, FontStyleRanks) {
    const int rangs[8] = {0, 2, 1, 3, 4, 6, 5, 7};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(UtilitaireFormatage::StylePoliceVersRang(s), rangs[s]);
        EXPECT_EQ(UtilitaireFormatage::RangVersStylePolice(UtilitaireFormatage::StylePoliceVersRang(s), -1), s);
    }
    EXPECT_EQ(UtilitaireFormatage::StylePoliceVersRang(8), 0);
    EXPECT_EQ(UtilitaireFormatage::StylePoliceVersRang(-1), 0);
    EXPECT_EQ(UtilitaireFormatage::RangVersStylePolice(9, 4), 4);
}

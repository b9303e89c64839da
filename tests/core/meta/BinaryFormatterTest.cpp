#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Extended.h"
#include "core/meta/Flux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace vsm;

namespace {

QByteArray Hex(const char* AHex) { return QByteArray::fromHex(AHex); }

// A formatter over a fresh stream, of either format.
struct TBanc {
    explicit TBanc(bool AAvecTaille, bool ALever = true, const TEncodageChaines* AEncodage = nullptr) {
        TBinaryFormatter* f = AAvecTaille ? Creer<TBinaryFormatterWithSize>(AEncodage, ALever, &Flux, false)
                                          : Creer<TBinaryFormatter>(AEncodage, ALever, &Flux, false);
        Formatter = IPtr<TBinaryFormatter>(f);
    }
    TBanc(bool AAvecTaille, const QByteArray& AOctets, bool ALever = true) : Flux(AOctets) {
        TBinaryFormatter* f = AAvecTaille ? Creer<TBinaryFormatterWithSize>(nullptr, ALever, &Flux, false)
                                          : Creer<TBinaryFormatter>(nullptr, ALever, &Flux, false);
        Formatter = IPtr<TBinaryFormatter>(f);
    }
    QByteArray Octets() const { return Flux.Octets(); }
    // A reader over what was written, with the same format.
    TBanc Relire(bool AAvecTaille, bool ALever = true) const { return TBanc(AAvecTaille, Octets(), ALever); }
    TBanc(TBanc&& o) : Flux(o.Flux.Octets()), Formatter(std::move(o.Formatter)) {}

    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formatter;
};

// A stream that refuses to take more than a few bytes.
class TFluxLimite : public TFluxMemoire {
public:
    explicit TFluxLimite(int64_t ALimite) : FLimite(ALimite) {}
    int64_t Write(const void* ATampon, int64_t ACompte) override {
        int64_t n = std::min<int64_t>(ACompte, std::max<int64_t>(0, FLimite - Position()));
        return TFluxMemoire::Write(ATampon, n);
    }

private:
    int64_t FLimite;
};

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
inline constexpr const char* NomsCouleurs[] = {"Rouge", "Vert", "Bleu"};
inline constexpr TTypeInfo TypeInfoCouleur{.Kind = tkEnumeration,
                                           .Nom = "TypeCouleur",
                                           .Taille = 1,
                                           .OrdType = TOrdType::otUByte,
                                           .MinValue = 0,
                                           .MaxValue = 2,
                                           .NomsValeurs = NomsCouleurs};
// A set of 3..10: the storage starts with the byte holding bit 0.
inline constexpr TTypeInfo TypeInfoEnsemble3a10{
    .Kind = tkSet, .Nom = "TEnsemble3a10", .Taille = 2, .MinValue = 3, .MaxValue = 10, .TypeElement = &TypeInfoByte};
inline constexpr TTypeInfo TypeInfoEnsemble0a7{
    .Kind = tkSet, .Nom = "TEnsemble0a7", .Taille = 1, .MinValue = 0, .MaxValue = 7, .TypeElement = &TypeInfoByte};
inline constexpr TTypeInfo TypeInfoTableauSmallInt{.Kind = tkDynArray,
                                                   .Nom = "TTableauSmallInt",
                                                   .Taille = int32_t(sizeof(std::vector<int16_t>)),
                                                   .TypeElement = &TypeInfoSmallInt,
                                                   .TailleElement = 2,
                                                   .TableauDynamique = &OperationsVector<int16_t>};
inline constexpr TTypeInfo TypeInfoTableauChaines{.Kind = tkDynArray,
                                                  .Nom = "TTableauChaines",
                                                  .Taille = int32_t(sizeof(std::vector<QString>)),
                                                  .TypeElement = &TypeInfoString,
                                                  .TailleElement = int32_t(sizeof(QString)),
                                                  .TableauDynamique = &OperationsVector<QString>};
inline constexpr TTypeInfo TypeInfoTableauSansElement{.Kind = tkDynArray,
                                                      .Nom = "TTableauMuet",
                                                      .Taille = int32_t(sizeof(std::vector<int16_t>)),
                                                      .TableauDynamique = &OperationsVector<int16_t>};
struct TPaire {
    int32_t A;
};
inline constexpr TTypeInfo TypeInfoPaire{.Kind = tkRecord, .Nom = "TPaire", .Taille = 4};

struct TCasOctets {
    const char* Nom;
    std::function<void(IFormatter*)> Ecrire;
    const char* Simple;     // bytes of TBinaryFormatter
    const char* AvecTaille; // bytes of TBinaryFormatterWithSize
};

} // namespace

// The byte layout of every kind, in both formats.
TEST(BinaryFormatter, ByteLayoutOfEachKind) {
    const TGUID guid = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
    const TCasOctets cas[] = {
        {"boolean", [](IFormatter* f) { f->EcrireBooleen(true); }, "01", "0100000001"},
        {"character", [](IFormatter* f) { f->EcrireCaractere(u'é'); }, "e900", "02000000e900"},
        {"shortint", [](IFormatter* f) { f->EcrireShortInt(-2); }, "fe", "01000000fe"},
        {"smallint", [](IFormatter* f) { f->EcrireSmallInt(-2); }, "feff", "02000000feff"},
        {"integer", [](IFormatter* f) { f->EcrireInteger(1); }, "01000000", "0400000001000000"},
        {"entier", [](IFormatter* f) { f->EcrireEntier(-1); }, "ffffffff", "04000000ffffffff"},
        {"int64", [](IFormatter* f) { f->EcrireInt64(0x0102030405060708); }, "0807060504030201",
         "080000000807060504030201"},
        {"byte", [](IFormatter* f) { f->EcrireByte(0xAB); }, "ab", "01000000ab"},
        {"word", [](IFormatter* f) { f->EcrireWord(0xABCD); }, "cdab", "02000000cdab"},
        {"cardinal", [](IFormatter* f) { f->EcrireCardinal(0xDEADBEEF); }, "efbeadde", "04000000efbeadde"},
        {"entier non signe", [](IFormatter* f) { f->EcrireEntierNonSigne(2); }, "02000000", "0400000002000000"},
        {"single", [](IFormatter* f) { f->EcrireSingle(1.5f); }, "0000c03f", "040000000000c03f"},
        {"double", [](IFormatter* f) { f->EcrireDouble(1.0); }, "000000000000f03f", "08000000000000000000f03f"},
        {"reel", [](IFormatter* f) { f->EcrireReel(-2.0); }, "00000000000000c0", "0800000000000000000000c0"},
        {"extended 1", [](IFormatter* f) { f->EcrireExtended(1.0L); }, "0000000000000080ff3f",
         "0a0000000000000000000080ff3f"},
        {"date-time", [](IFormatter* f) { f->EcrireDateHeure(2.5); }, "0000000000000440", "080000000000000000000440"},
        {"empty string", [](IFormatter* f) { f->EcrireChaine(QString()); }, "00000000", "00000000"},
        {"string", [](IFormatter* f) { f->EcrireChaine(QStringLiteral("abc")); }, "03000000616263", "03000000616263"},
        {"accented string", [](IFormatter* f) { f->EcrireChaine(QStringLiteral("é")); }, "02000000c3a9",
         "02000000c3a9"},
        {"guid", [guid](IFormatter* f) { f->EcrireGuid(guid); }, "67452301ab89efcd0123456789abcdef",
         "1000000067452301ab89efcd0123456789abcdef"},
        {"raw buffer", [](IFormatter* f) { f->EcrireTampon("xy", 2); }, "7879", "020000007879"},
        {"no class", [](IFormatter* f) { f->EcrireClasse(nullptr); }, "030000004e494c", "030000004e494c"},
        {"no object", [](IFormatter* f) { f->EcrireInterface(nullptr, &TFSComplet); }, "030000004e494c",
         "030000004e494c"},
        {"boolean as a value",
         [](IFormatter* f) {
             bool b = true;
             f->EcrireValeur(&b, &TypeInfoBoolean);
         },
         "01000000", "0400000001000000"},
        {"enumeration",
         [](IFormatter* f) {
             TypeCouleur c = TypeCouleur::Bleu;
             f->EcrireValeur(&c, &TypeInfoCouleur);
         },
         "02000000", "0400000002000000"},
        {"set 3..10",
         [](IFormatter* f) {
             uint8_t e[2] = {0x08, 0x04}; // {3, 10}
             f->EcrireValeur(e, &TypeInfoEnsemble3a10);
         },
         "0804", "020000000804"},
        {"set 0..7",
         [](IFormatter* f) {
             uint8_t e = 0x81;
             f->EcrireValeur(&e, &TypeInfoEnsemble0a7);
         },
         "81", "0100000081"},
        {"dynamic array",
         [](IFormatter* f) {
             std::vector<int16_t> t = {1, 2, -1};
             f->EcrireValeur(&t, &TypeInfoTableauSmallInt);
         },
         "030000000100"
         "0200"
         "ffff",
         "040000000300000002000000010002000000020002000000ffff"},
        {"empty dynamic array",
         [](IFormatter* f) {
             std::vector<int16_t> t;
             f->EcrireValeur(&t, &TypeInfoTableauSmallInt);
         },
         "00000000", "0400000000000000"},
        {"int64 as a value",
         [](IFormatter* f) {
             int64_t v = -1;
             f->EcrireValeur(&v, &TypeInfoInt64);
         },
         "ffffffffffffffff", "08000000ffffffffffffffff"},
        {"currency writes nothing",
         [](IFormatter* f) {
             int64_t v = 5;
             f->EcrireValeur(&v, &TypeInfoCurrency);
         },
         "", ""},
    };
    for (const TCasOctets& c : cas) {
        for (bool avecTaille : {false, true}) {
            TBanc banc(avecTaille);
            c.Ecrire(banc.Formatter.get());
            EXPECT_EQ(banc.Octets().toHex(), Hex(avecTaille ? c.AvecTaille : c.Simple).toHex())
                << c.Nom << (avecTaille ? " (with size)" : "");
        }
    }
}

TEST(BinaryFormatter, CountsIncludePrefixes) {
    TBanc simple(false), taille(true);
    EXPECT_EQ(simple.Formatter->EcrireInteger(1), 4);
    EXPECT_EQ(taille.Formatter->EcrireInteger(1), 8);
    EXPECT_EQ(simple.Formatter->EcrireChaine(QStringLiteral("abc")), 7);
    EXPECT_EQ(taille.Formatter->EcrireChaine(QStringLiteral("abc")), 7);
    EXPECT_EQ(simple.Formatter->EcrireBooleen(false), 1);
    EXPECT_EQ(taille.Formatter->EcrireBooleen(false), 5);
}

TEST(BinaryFormatter, StringsInUtf16) {
    TBanc banc(false, true, EncodageUTF16());
    banc.Formatter->EcrireChaine(QStringLiteral("aé"));
    EXPECT_EQ(banc.Octets().toHex(), QByteArray("040000006100e900"));
    TBanc lecteur(false, banc.Octets());
    lecteur.Formatter->SetEncodage(EncodageUTF16());
    QString s;
    EXPECT_EQ(lecteur.Formatter->LireChaine(s), 8);
    EXPECT_EQ(s, QStringLiteral("aé"));
}

// Everything written reads back equal, in both formats.
TEST(BinaryFormatter, RoundTripOfEveryKind) {
    const TGUID guid = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
    const long double extendedValues[] = {0.0L,
                                          -0.0L,
                                          1.0L,
                                          -1.5L,
                                          3.141592653589793238462643383279L,
                                          1e-4940L,
                                          1e4930L,
                                          std::numeric_limits<long double>::infinity(),
                                          std::numeric_limits<long double>::denorm_min()};
    for (bool avecTaille : {false, true}) {
        SCOPED_TRACE(avecTaille ? "with size" : "plain");
        TBanc banc(avecTaille);
        IFormatter* f = banc.Formatter.get();
        f->EcrireBooleen(true);
        f->EcrireCaractere(u'\u20AC');
        f->EcrireShortInt(-128);
        f->EcrireSmallInt(-32768);
        f->EcrireInteger(std::numeric_limits<int32_t>::min());
        f->EcrireInt64(std::numeric_limits<int64_t>::min());
        f->EcrireByte(255);
        f->EcrireWord(65535);
        f->EcrireCardinal(0xFFFFFFFF);
        f->EcrireSingle(-0.25f);
        f->EcrireDouble(1.0 / 3.0);
        for (long double e : extendedValues)
            f->EcrireExtended(e);
        f->EcrireDateHeure(45000.75);
        f->EcrireChaine(QStringLiteral("Élève n°1 \U0001F600"));
        f->EcrireGuid(guid);
        TypeCouleur couleur = TypeCouleur::Vert;
        f->EcrireValeur(&couleur, &TypeInfoCouleur);
        std::vector<QString> chaines = {QStringLiteral("un"), QString(), QStringLiteral("trois")};
        f->EcrireValeur(&chaines, &TypeInfoTableauChaines);
        uint8_t ensemble[2] = {0x18, 0x06};
        f->EcrireValeur(ensemble, &TypeInfoEnsemble3a10);
        TFluxMemoire imbrique(QByteArray("contenu"));
        static_cast<IBinaryFormatter*>(f)->EcrireFlux(&imbrique);
        f->EcrireClasse(&ClasseTObjetInterfacable);

        TBanc lecteur = banc.Relire(avecTaille);
        IFormatter* l = lecteur.Formatter.get();
        bool b = false;
        char16_t c = 0;
        int8_t si = 0;
        int16_t sm = 0;
        int32_t i = 0;
        int64_t i64 = 0;
        uint8_t by = 0;
        uint16_t w = 0;
        uint32_t ca = 0;
        float sg = 0;
        double d = 0, dt = 0;
        QString s;
        TGUID g;
        l->LireBooleen(b);
        l->LireCaractere(c);
        l->LireShortInt(si);
        l->LireSmallInt(sm);
        l->LireInteger(i);
        l->LireInt64(i64);
        l->LireByte(by);
        l->LireWord(w);
        l->LireCardinal(ca);
        l->LireSingle(sg);
        l->LireDouble(d);
        EXPECT_TRUE(b);
        EXPECT_EQ(c, u'\u20AC');
        EXPECT_EQ(si, -128);
        EXPECT_EQ(sm, -32768);
        EXPECT_EQ(i, std::numeric_limits<int32_t>::min());
        EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
        EXPECT_EQ(by, 255);
        EXPECT_EQ(w, 65535);
        EXPECT_EQ(ca, 0xFFFFFFFFu);
        EXPECT_EQ(sg, -0.25f);
        EXPECT_EQ(d, 1.0 / 3.0);
        for (long double e : extendedValues) {
            long double lu = 0;
            EXPECT_EQ(l->LireExtended(lu), avecTaille ? 14 : 10);
            EXPECT_EQ(lu, e);
            EXPECT_EQ(std::signbit(lu), std::signbit(e));
        }
        l->LireDateHeure(dt);
        EXPECT_EQ(dt, 45000.75);
        l->LireChaine(s);
        EXPECT_EQ(s, QStringLiteral("Élève n°1 \U0001F600"));
        l->LireGuid(g);
        EXPECT_EQ(g, guid);
        TypeCouleur couleurLue = TypeCouleur::Rouge;
        l->LireValeur(&couleurLue, &TypeInfoCouleur);
        EXPECT_EQ(couleurLue, TypeCouleur::Vert);
        std::vector<QString> chainesLues = {QStringLiteral("à remplacer")};
        l->LireValeur(&chainesLues, &TypeInfoTableauChaines);
        EXPECT_EQ(chainesLues, chaines);
        uint8_t ensembleLu[2] = {};
        l->LireValeur(ensembleLu, &TypeInfoEnsemble3a10);
        EXPECT_EQ(ensembleLu[0], 0x18);
        EXPECT_EQ(ensembleLu[1], 0x06);
        TFluxMemoire imbriqueLu;
        EXPECT_EQ(l->Flux()->Restant(), 4 + 7 + 4 + int64_t(strlen("TOBJETINTERFACABLE")));
        static_cast<IBinaryFormatter*>(l)->LireFlux(&imbriqueLu);
        EXPECT_EQ(imbriqueLu.Octets(), QByteArray("contenu"));
        const TClassInfo* classe = nullptr;
        l->LireClasse(classe);
        EXPECT_EQ(classe, &ClasseTObjetInterfacable);
        EXPECT_EQ(l->Flux()->Restant(), 0);
    }
}

TEST(BinaryFormatter, ExtendedCodecLayout) {
    struct {
        long double Valeur;
        const char* Octets;
    } const cas[] = {
        {0.0L, "00000000000000000000"},
        {-0.0L, "00000000000000000080"},
        {1.0L, "0000000000000080ff3f"},
        {-2.0L, "000000000000008000c0"},
        {0.5L, "0000000000000080fe3f"},
        {std::numeric_limits<long double>::infinity(), "0000000000000080ff7f"},
        {-std::numeric_limits<long double>::infinity(), "0000000000000080ffff"},
        {std::numeric_limits<long double>::denorm_min(), "01000000000000000000"},
    };
    for (const auto& c : cas) {
        uint8_t octets[10];
        EncoderExtended(c.Valeur, octets);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(octets), 10).toHex(), QByteArray(c.Octets))
            << double(c.Valeur);
        long double relu = DecoderExtended(octets);
        EXPECT_EQ(relu, c.Valeur);
    }
    uint8_t nan[10];
    EncoderExtended(std::numeric_limits<long double>::quiet_NaN(), nan);
    EXPECT_TRUE(std::isnan(DecoderExtended(nan)));
}

TEST(BinaryFormatter, BooleanReadsAnyNonZeroByteAsTrue) {
    TBanc lecteur(false, Hex("02"));
    bool b = false;
    EXPECT_EQ(lecteur.Formatter->LireBooleen(b), 1);
    EXPECT_TRUE(b);
}

TEST(BinaryFormatterWithSize, StepsOverAValueWhoseWidthChanged) {
    TBanc banc(true);
    banc.Formatter->EcrireSmallInt(7);
    banc.Formatter->EcrireInteger(42);
    TBanc lecteur = banc.Relire(true, false);
    int32_t i = 99;
    EXPECT_EQ(lecteur.Formatter->LireInteger(i), -1);
    EXPECT_EQ(i, 99) << "the variable is left unchanged";
    EXPECT_EQ(lecteur.Flux.Position(), 6) << "positioned after the stored 2 bytes";
    EXPECT_EQ(lecteur.Formatter->LireInteger(i), 8);
    EXPECT_EQ(i, 42);

    TBanc strict = banc.Relire(true, true);
    try {
        strict.Formatter->LireInteger(i);
        FAIL() << "a width mismatch raises with the flag set";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
}

TEST(BinaryFormatterWithSize, NegativeStoredSizeMovesNothing) {
    TBanc lecteur(true, Hex("feffffff0102"), false);
    int16_t v = 5;
    EXPECT_EQ(lecteur.Formatter->LireSmallInt(v), -1);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(lecteur.Flux.Position(), 4);
}

TEST(BinaryFormatterWithSize, BlocksArePrefixedAndMayBeLeftEarly) {
    TBanc banc(true);
    IFormatter* f = banc.Formatter.get();
    EXPECT_EQ(f->DebutEcritureBloc(QStringLiteral("ignoré")), 0);
    f->EcrireInteger(1);
    f->EcrireInteger(2);
    EXPECT_EQ(f->DebutEcritureBloc(QString()), 0);
    f->EcrireBooleen(true);
    EXPECT_EQ(f->FinEcritureBloc(), 4 + 5);
    EXPECT_EQ(f->FinEcritureBloc(), 4 + 8 + 8 + 4 + 5);
    f->EcrireInteger(3);
    EXPECT_EQ(banc.Octets().toHex().toStdString(), std::string("19000000"
                                                               "0400000001000000"
                                                               "0400000002000000"
                                                               "05000000"
                                                               "0100000001"
                                                               "0400000003000000"));

    TBanc lecteur = banc.Relire(true);
    IFormatter* l = lecteur.Formatter.get();
    int32_t v = 0;
    EXPECT_EQ(l->DebutLectureBloc(QString()), 4 + 25);
    EXPECT_EQ(l->LireInteger(v), 8);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(l->FinLectureBloc(), 0) << "the rest of the block is dropped";
    EXPECT_EQ(l->LireInteger(v), 8);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(lecteur.Flux.Restant(), 0);
}

TEST(BinaryFormatter, EndOfBlockWithoutOpenBlock) {
    TBanc avecTaille(true), simple(false);
    EXPECT_EQ(avecTaille.Formatter->FinEcritureBloc(), -1);
    EXPECT_EQ(avecTaille.Formatter->FinLectureBloc(), -1);
    EXPECT_EQ(simple.Formatter->FinEcritureBloc(), 0);
    EXPECT_EQ(simple.Formatter->DebutEcritureBloc(QStringLiteral("x")), 0);
    EXPECT_TRUE(simple.Octets().isEmpty()) << "the plain format writes blocks inline";
}

TEST(BinaryFormatter, RefusedWritesAndShortReads) {
    for (bool avecTaille : {false, true}) {
        TFluxLimite limite(2);
        IPtr<TBinaryFormatter> f(avecTaille ? Creer<TBinaryFormatterWithSize>(nullptr, false, &limite, false)
                                            : Creer<TBinaryFormatter>(nullptr, false, &limite, false));
        EXPECT_EQ(f->EcrireInteger(1), -1);
        f->SetLeverExceptions(true);
        try {
            f->EcrireInteger(1);
            FAIL();
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
        }
    }
    TBanc court(false, Hex("0102"), false);
    int32_t v = 7;
    EXPECT_EQ(court.Formatter->LireInteger(v), -1);
    EXPECT_EQ(v, 7);
    TBanc courtStrict(false, Hex("0102"), true);
    EXPECT_THROW(courtStrict.Formatter->LireInteger(v), EReadError);
}

// Counts read from a stream are checked against what is left before anything is allocated.
TEST(BinaryFormatter, CountsBeyondTheStreamAreRefused) {
    struct {
        const char* Nom;
        const char* Octets;
        std::function<void(IFormatter*)> Lire;
    } const cas[] = {
        {"string", "ffffff7f6162",
         [](IFormatter* f) {
             QString s;
             f->LireChaine(s);
         }},
        {"embedded stream", "1000000061",
         [](IFormatter* f) {
             TFluxMemoire m;
             static_cast<IBinaryFormatter*>(f)->LireFlux(&m);
         }},
        {"dynamic array", "ffffff7f0100",
         [](IFormatter* f) {
             std::vector<int16_t> t;
             f->LireValeur(&t, &TypeInfoTableauSmallInt);
         }},
        {"array of strings", "40000000",
         [](IFormatter* f) {
             std::vector<QString> t;
             f->LireValeur(&t, &TypeInfoTableauChaines);
         }},
    };
    for (const auto& c : cas)
        for (bool lever : {false, true}) {
            TBanc lecteur(false, Hex(c.Octets), lever);
            try {
                c.Lire(lecteur.Formatter.get());
                ADD_FAILURE() << c.Nom << " read a count beyond the stream";
            } catch (const EReadError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << c.Nom;
            }
        }
}

TEST(BinaryFormatter, NonPositiveCountsReadNothing) {
    TBanc lecteur(false,
                  Hex("00000000"
                      "f6ffffff"),
                  true);
    QString s = QStringLiteral("ancien");
    EXPECT_EQ(lecteur.Formatter->LireChaine(s), 4);
    EXPECT_TRUE(s.isEmpty());
    TFluxMemoire m;
    EXPECT_EQ(lecteur.Formatter->LireFlux(&m), 4);
    EXPECT_EQ(m.Size(), 0);
}

TEST(BinaryFormatter, DynamicArrayErrors) {
    TBanc banc(false);
    std::vector<int16_t> t = {1};
    try {
        banc.Formatter->EcrireValeur(&t, &TypeInfoTableauSansElement);
        FAIL();
    } catch (const EFormatterTypeNonGere& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Les éléments d'un tableau de type TTableauMuet n'ont pas d'informations de type à "
                                 "l'exécution"));
    }
    TBanc negatif(false, Hex("ffffffff"));
    EXPECT_THROW(negatif.Formatter->LireValeur(&t, &TypeInfoTableauSmallInt), ERangeError);
    TBanc vide(false, QByteArray(), false);
    EXPECT_EQ(vide.Formatter->LireValeur(&t, &TypeInfoTableauSmallInt), -1);
    EXPECT_EQ(t, std::vector<int16_t>{1}) << "a failed count leaves the array as it was";
}

// A part that failed keeps the whole value failed, even if a later part reads.
TEST(BinaryFormatter, CompositeStaysFailedAfterAFailedPart) {
    static constexpr TTypeInfo TypeInfoTableauInteger{.Kind = tkDynArray,
                                                      .Nom = "TTableauInteger",
                                                      .TypeElement = &TypeInfoInteger,
                                                      .TailleElement = 4,
                                                      .TableauDynamique = &OperationsVector<int32_t>};
    TBanc banc(true);
    banc.Formatter->EcrireEntier(2);
    banc.Formatter->EcrireSmallInt(1); // stored in 2 bytes: a width mismatch for the reader
    banc.Formatter->EcrireInteger(2);
    banc.Formatter->EcrireInteger(3); // the value after the array
    TBanc lecteur = banc.Relire(true, false);
    std::vector<int32_t> entiers;
    EXPECT_EQ(lecteur.Formatter->LireValeur(&entiers, &TypeInfoTableauInteger), -1);
    ASSERT_EQ(entiers.size(), 2u);
    EXPECT_EQ(entiers[1], 2) << "the elements after the failed one are still read";
    int32_t suivant = 0;
    EXPECT_EQ(lecteur.Formatter->LireInteger(suivant), 8);
    EXPECT_EQ(suivant, 3);
    EXPECT_EQ(TCustomFormatter::Cumuler(-1, 4), -1);
    EXPECT_EQ(TCustomFormatter::Cumuler(4, -1), -1);
    EXPECT_EQ(TCustomFormatter::Cumuler(4, 6), 10);
}

TEST(BinaryFormatter, EnumerationAndSetRanges) {
    TypeCouleur horsBornes = TypeCouleur(7);
    TBanc strict(false);
    try {
        strict.Formatter->EcrireValeur(&horsBornes, &TypeInfoCouleur);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
    }
    TBanc souple(false, false);
    EXPECT_EQ(souple.Formatter->EcrireValeur(&horsBornes, &TypeInfoCouleur), 4) << "no check with the flag clear";

    for (bool lever : {false, true}) {
        TBanc lecteur(false, Hex("07000000"), lever);
        TypeCouleur c = TypeCouleur::Rouge;
        try {
            lecteur.Formatter->LireValeur(&c, &TypeInfoCouleur);
            FAIL() << "an ordinal out of range raises whatever the flag";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_EQ(c, TypeCouleur::Rouge);
    }

    uint8_t ensembleBas[2] = {0x01, 0x00};  // member 0 below 3
    uint8_t ensembleHaut[2] = {0x00, 0x08}; // member 11 above 10
    EXPECT_THROW(strict.Formatter->EcrireValeur(ensembleBas, &TypeInfoEnsemble3a10), ERangeError);
    EXPECT_THROW(strict.Formatter->EcrireValeur(ensembleHaut, &TypeInfoEnsemble3a10), ERangeError);
    for (const char* octets : {"0100", "0008"}) {
        TBanc lecteur(false, Hex(octets), false);
        uint8_t lu[2] = {};
        EXPECT_THROW(lecteur.Formatter->LireValeur(lu, &TypeInfoEnsemble3a10), ERangeError) << octets;
    }
}

TEST(BinaryFormatter, UnsupportedKindsName) {
    TBanc banc(false);
    TPaire p{1};
    try {
        banc.Formatter->EcrireValeur(&p, &TypeInfoPaire);
        FAIL();
    } catch (const EFormatterTypeNonGere& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord"));
    }
    TBanc taille(true, Hex("01000000"));
    char16_t ch = 0;
    try {
        taille.Formatter->LireValeur(&ch, &TypeInfoChar);
        FAIL();
    } catch (const EFormatterTypeNonGere& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TBinaryFormatterWithSize.Read () ne sait pas lire une donnée de type tkWChar"));
    }
}

TEST(BinaryFormatter, FormatterWithoutStreamOwnsItsOwn) {
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>());
    ASSERT_NE(f->Flux(), nullptr);
    f->EcrireInteger(5);
    EXPECT_EQ(f->Flux()->Size(), 4);
    IPtr<IBinaryFormatter> i = Supports<IBinaryFormatter>(static_cast<IFormatter*>(f.get()));
    EXPECT_TRUE(i);
    EXPECT_TRUE(Supports<IFormatterTypesSimples>(i));
}

TEST(BinaryFormatterWithSize, BlockNestingIsBounded) {
    // Each level announces a block holding the rest of the stream.
    QByteArray octets;
    const int niveaux = 100;
    for (int i = 0; i < niveaux; ++i) {
        int32_t reste = (niveaux - i - 1) * 4;
        octets.append(reinterpret_cast<const char*>(&reste), 4);
    }
    TBanc lecteur(true, octets);
    int niveau = 0;
    try {
        for (; niveau < niveaux; ++niveau)
            lecteur.Formatter->DebutLectureBloc(QString());
        FAIL();
    } catch (const EReadError&) {
        EXPECT_EQ(niveau, TBinaryFormatterWithSize::NiveauMaxBlocs);
    }
}

#pragma once
// Argument serializers for article numbers. Article numbers are local to one
// base: packed, an article number travels as the article's identifier (its
// "ident" field) and is turned back into the receiving base's number of the
// article with that identifier. A service declares, in its DeclarerProxies,
// which argument of which operation holds a number of which table, or a
// number whose table is chosen by the value of another argument (its genre).
//
// Wire forms: a number alone is a u32 identifier (0 for no article); a number
// with genre is the genre byte, then a u32: the identifier through the
// genre's table, or the number itself when the genre has no table.

#include "core/invocation/SerialisationGenerique.h"
#include "store/net/ContexteSerialisation.h"

#include <vector>

namespace vsm {

class TXiClientServeur_;

// A serializer names its table with NomTableXi; reading a description back,
// TableXiDuContexte resolves the name.

class TConteneurParametreCardinal : public TConteneurParametre {
public:
    explicit TConteneurParametreCardinal(const QString& ANom) : TConteneurParametre(ANom, nullptr) {
        FAdresseValeur = &FValeur;
    }
    uint32_t Valeur() const { return FValeur; }
    void SetValeur(uint32_t AValeur) { FValeur = AValeur; }

protected:
    uint32_t FValeur = 0;
};

// Unsigned 32-bit values.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreCardinal)
public:
    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return 4; }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)

// An article number of one table. A number or an identifier that the table
// does not have raises the table's article-missing error.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
    VSM_OBJET_SERIALISABLE(TSerialisateurNumeroArticle)
public:
    TSerialisateurNumeroArticle() = default;
    // The table is not owned; it must have identifiers.
    explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable);

    TXiClientServeur_* Table() const { return FTable; }

    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;

    // The inherited part, then the table's name.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Binds to the table that the formatter's context gives for the name; a
    // name it does not resolve fails the reading.
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "NomTable".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TXiClientServeur_* TableRequise() const;

    TXiClientServeur_* FTable = nullptr;
    QString FNomTable;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)

class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
public:
    using TConteneurParametreCardinal::TConteneurParametreCardinal;
    // Holds the genre argument's value; created and freed by the serializer.
    TConteneurParametre* FConteneurGenreArticle = nullptr;
    // Whether the genre was taken from the caller's values or read from a stream.
    bool FGenreConnu = false;
};

// An article number whose table is chosen by the value of another argument of
// the same operation (reached through nested arguments by a dotted name).
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
    VSM_OBJET_SERIALISABLE(TSerialisateurNumeroEtGenreArticle)
public:
    TSerialisateurNumeroEtGenreArticle() = default;
    // ACheminGenre: the descriptions that lead to the genre argument, innermost
    // (the genre argument) first, as GetListeInfoParametreDeNom answers them;
    // they are copied. ATables: the table of each genre value (null: none);
    // not owned.
    TSerialisateurNumeroEtGenreArticle(const TypeTableauInfoParametres& ACheminGenre,
                                       std::vector<TXiClientServeur_*> ATables);

    TInfoParametreServiceInvocable* InfoParametreGenre() const;
    const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }
    // The table of a genre value; null when it has none.
    TXiClientServeur_* TableDuGenre(uint32_t AGenre) const;

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    // Copies the genre argument's value from the argument block into the container.
    void LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    // Raises when the genre is not known: a number is never sent through the
    // table of a genre guessed (an out-only argument unpacked by the server side
    // has no genre until its genre argument is copied in).
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;

    // The inherited part, the genre path (memory-size selector), the number of
    // tables and each table's name ("" for none).
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "InfoParametreGenre" (the path's names joined with "."),
    // "Tables" with one "Table" per genre value (its name or "NIL").
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    uint32_t Genre(TConteneurNumeroEtGenreArticle* AConteneur) const;
    void SetGenre(TConteneurNumeroEtGenreArticle* AConteneur, uint32_t AGenre) const;

    TypeListeInfoParametresServiceInvocable FCheminGenre{true};
    std::vector<TXiClientServeur_*> FTables;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)

// Declares the serializer classes above for reading back.
void DeclarerClassesSerialisateursNumeroArticle();

namespace SerialisateurNumeroArticle {
// Argument AParametre of operation AOperation becomes an article number of
// ATable. Raises when the operation or the argument does not exist, when the
// argument is not a 32-bit value or when the table has no identifiers.
void AffecterSerialisateurNumeroArticle(IInfoServiceInvocable* AInfo, const QString& AOperation,
                                        const QString& AParametre, TXiClientServeur_* ATable);
// Argument AParametre of operation AOperation becomes an article number of the
// table that ATables gives for the value of argument AParametreGenre of the
// same operation (a dotted name reaches into records).
void AffecterSerialisateurNumeroEtGenreArticle(IInfoServiceInvocable* AInfo, const QString& AOperation,
                                               const QString& AParametre,
                                               const std::vector<TXiClientServeur_*>& ATables,
                                               const QString& AParametreGenre);
} // namespace SerialisateurNumeroArticle

} // namespace vsm

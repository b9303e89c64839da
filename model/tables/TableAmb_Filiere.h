#pragma once
// The national teaching streams. A built-in stream carries its national code
// (1 to 40) and can be neither changed nor deleted; neither can the streams
// labelled "1ère STMG" or "Terminale STMG", although the user made them.

#include "model/tables/decl/Filieres.h"

#include <QtCore/QString>

namespace vsm {

// The highest national code of a built-in stream.
inline constexpr TypeOrigineCreationFiliere OCF_DernierCodeNational = OCF_Pre_Pro_AutresPro;

class TXiFiliere : public TXiFiliere_Base {
public:
    using TXiFiliere_Base::TXiFiliere_Base;

    // The stream of that national code; 0 for OCF_Utilisateur, a value past
    // the last code, or a code no stream carries.
    uint32_t GetNumeroFiliereDOrigine(TypeOrigineCreationFiliere ACode);
    // The first stream, by number, whose short label is exactly ALibelle
    // (case and accents count); 0 when none.
    uint32_t GetNumeroParLibelleCourt(const QString& ALibelle) const;
    // The streams of that kind, by short label (case ignored).
    void GetNumerosDuGenre(TypeGenreFiliere AGenre, TCardinalDynArray& ANumeros) const;
    // The stream exists and is a first or final year of the general or
    // technological tracks (codes 9 to 15 and 18 to 24).
    bool EstFiliereBacGeneralOuTechnologique(uint32_t ANumero) const;
    // The stream exists and is a ST2S year (codes 14 and 23) or is labelled
    // "1ère STMG" or "Terminale STMG".
    bool EstFiliereST2SOuSTMG(uint32_t ANumero) const;

    // The national code whose label of the older base formats is ALibelle,
    // blanks around it and case ignored; OCF_Utilisateur when none.
    static TypeOrigineCreationFiliere CodeDeLibelleNational(const QString& ALibelle);
    // The label and the kind of the built-in stream of a national code; the
    // empty label (and College) for any other value.
    static QString LibelleFiliereDOrigine(TypeOrigineCreationFiliere ACode);
    static TypeGenreFiliere GenreFiliereDOrigine(TypeOrigineCreationFiliere ACode);
    // The labels of the two streams kept from change although not built in.
    static QString LibelleFiliere1ereSTMG();
    static QString LibelleFiliereTerminaleSTMG();

    // False for an absent stream, a built-in one or a protected label.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeFiliere& AArticle) override;
    // Made by the user; not visible.
    void InitialiserArticleVide(TypeFiliere& AArticle) override;

private:
    bool EstProtegee(uint32_t ANumero) const;
};

} // namespace vsm

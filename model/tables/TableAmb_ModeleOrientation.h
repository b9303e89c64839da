#pragma once
// The named layouts of the orientation statistics list: for each of its
// eighteen columns a rank, whether it is shown, and ten widths (one per display
// size level). The five predefined models can be neither changed nor deleted.

#include "model/tables/decl/OrientationsEleves.h"

#include <QtCore/QString>

#include <array>
#include <type_traits>

namespace vsm {

inline constexpr int NombreColonnesOrientation = 18;
inline constexpr int NombreLargeursParColonneOrientation = 10;
// The student's column.
inline constexpr int ColonneOrientationEleve = 5;

// The array fields of a model, by their own names.
using TypeTableauRangColonnesOrientation = uint32_t[NombreColonnesOrientation];
using TypeTableauVisibliteColonnesOrientation = bool[NombreColonnesOrientation];
using TypeTableauLargeurColonnesOrientation = int32_t[NombreColonnesOrientation * NombreLargeursParColonneOrientation];
static_assert(std::is_same_v<decltype(TypeModeleOrientation::TabRangCol), TypeTableauRangColonnesOrientation>);
static_assert(std::is_same_v<decltype(TypeModeleOrientation::TabVisibleCol), TypeTableauVisibliteColonnesOrientation>);
static_assert(std::is_same_v<decltype(TypeModeleOrientation::TabLargeurCol), TypeTableauLargeurColonnesOrientation>);

// The names by which the statistics list names its columns, from column 0.
inline constexpr const char16_t* LibellesColonnesOrientation[NombreColonnesOrientation] = {
    u"Niveau",
    u"Classe",
    u"Nature",
    u"Orientation",
    u"Spécialité",
    u"Elève",
    u"Sexe",
    u"Etablissement d'origine",
    u"Zone",
    u"Secteur Activité",
    u"CSP",
    u"Options",
    u"Cycle",
    u"Etablissement d'accueil",
    u"Mode de saisie",
    u"Réponse du chef d'établissement",
    u"Commentaire du chef d'établissement",
    u"Réponse de famille"};

// The default widths, ten per column in column order (the widths of column c
// at c * 10 to c * 10 + 9).
extern const std::array<int32_t, NombreColonnesOrientation * NombreLargeursParColonneOrientation>
    LargeursColonnesOrientationParDefaut;

class TXiModeleOrientation : public TXiModeleOrientation_Base {
public:
    using TXiModeleOrientation_Base::TXiModeleOrientation_Base;

    // The predefined model of that origin; 0 for the user's origin or when the base has none.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationModeleOrientation AOrigine);
    // "Standard", "CSP" and "Secteur", blanks around them and case ignored, give
    // their origins; any other text OCMO_Utilisateur (the older layouts knew
    // no other predefined model).
    static TypeOrigineCreationModeleOrientation OrigineParLibelle(const QString& ALibelle);
    // Only a model the user made; False for a number that names none.
    bool EstModifiable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }

    // The four smallest ranks of the shown columns, in increasing order; 17
    // for each place no shown column of a lower rank fills, and all four 17
    // when the model does not exist.
    void GetRangsPremieresColonnes(uint32_t ANumero, uint32_t& ARang1, uint32_t& ARang2, uint32_t& ARang3,
                                   uint32_t& ARang4) const;
    // 1, 2 or 3 when the shown student column's rank equals ARang1, ARang2 or
    // ARang3 (the first equal one); 0 otherwise, when the student column is
    // hidden, or when the model does not exist. ARang4 takes no part.
    int32_t PositionColonneEleve(uint32_t ANumero, uint32_t ARang1, uint32_t ARang2, uint32_t ARang3,
                                 uint32_t ARang4) const;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeModeleOrientation& AArticle) override;
    // Every column shown, in its natural order, at its default widths.
    void InitialiserArticleVide(TypeModeleOrientation& AArticle) override;

private:
    bool EstModeleUtilisateur(uint32_t ANumero) const {
        const TypeModeleOrientation* a = Contenu(ANumero);
        return a && a->OrigineCreation == OCMO_Utilisateur;
    }
};

} // namespace vsm

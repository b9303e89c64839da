#pragma once
// Records used by the test service declaration.

#include "core/meta/TypeInfo.h"

#include <QtCore/QString>
#include <cstddef>

namespace vsm {

struct TPointEssai {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
};
inline constexpr TChampType ChampsPointEssai[] = {{"X", offsetof(TPointEssai, X), &TypeInfoInteger},
                                                  {"Y", offsetof(TPointEssai, Y), &TypeInfoInteger},
                                                  {"Z", offsetof(TPointEssai, Z), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoPointEssai{
    .Kind = tkRecord, .Nom = "TPointEssai", .Taille = sizeof(TPointEssai), .Champs = ChampsPointEssai};

struct TPetitEssai {
    int16_t A = 0;
    int16_t B = 0;
};
inline constexpr TChampType ChampsPetitEssai[] = {{"A", offsetof(TPetitEssai, A), &TypeInfoSmallInt},
                                                  {"B", offsetof(TPetitEssai, B), &TypeInfoSmallInt}};
inline constexpr TTypeInfo TypeInfoPetitEssai{
    .Kind = tkRecord, .Nom = "TPetitEssai", .Taille = sizeof(TPetitEssai), .Champs = ChampsPetitEssai};

// A string then a number: the fields are written in that order.
struct TFicheEssai {
    QString Nom;
    int32_t Rang = 0;
};
inline constexpr TChampType ChampsFicheEssai[] = {{"Nom", offsetof(TFicheEssai, Nom), &TypeInfoString},
                                                  {"Rang", offsetof(TFicheEssai, Rang), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoFicheEssai{
    .Kind = tkRecord, .Nom = "TFicheEssai", .Taille = sizeof(TFicheEssai), .Champs = ChampsFicheEssai};

} // namespace vsm

#include "store/net/KorFormattersVesmarin.h"

namespace vsm {

const TClasseNetDatabaseFormatter TKorFormatterVesmarinMonoFichier =
    ClasseNetDatabaseFormatter("TKorFormatterVesmarinMonoFichier", 0x0B46, 3, true, &TraductionNomsNetDonneeKor);

const TClasseNetFormatterAncien TKorFormatterVesmarinAncien = ClasseNetFormatterAncien(
    "TKorFormatterVesmarinAncien", 3,
    [](uint16_t ASignature, TFlux* AFlux) {
        return ASignature == 0xFFFF && anciens::TestAncienneVersion(AFlux, 4, true);
    },
    [](TFlux* AFlux, TypeVersion& AVersion) { return anciens::VersionQuatreMots(AFlux, 4, AVersion); });

TListeNetFormatterClassVesmarin::TListeNetFormatterClassVesmarin()
    : TListeNetFormatterClass(&TKorFormatterVesmarinMonoFichier,
                              {&TKorFormatterVesmarinAncien, &TKorFormatterVesmarinMonoFichier}) {}

} // namespace vsm

#include "core/invocation/SerialisateurParametreRaw.h"

#include <algorithm>
#include <cstring>

namespace vsm {

namespace {
constexpr int32_t TailleMaxRaw = 16 * 1024 * 1024;
}

TConteneurParametreRaw::TConteneurParametreRaw(const QString& ANom, int32_t ATaille)
    : TConteneurParametre(ANom, nullptr), FValeur(new uint8_t[size_t(std::max(ATaille, 16))]()) {
    FAdresseValeur = FValeur.get();
}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(const QString& ANom) {
    return new TConteneurParametreRaw(ANom, FTaille);
}

void TSerialisateurParametreRaw::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    if (APtrSrc != APtrDst && FTaille > 0)
        std::memmove(APtrDst, APtrSrc, size_t(FTaille));
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* APtrValeur, bool) {
    if (FTaille > 0)
        std::memset(APtrValeur, 0, size_t(FTaille));
}

void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    AFormateur->EcrireTampon(AConteneur->AdresseValeur(), FTaille);
}

void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    AFormateur->LireTampon(AConteneur->AdresseValeur(), FTaille);
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireEntier(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
    int32_t taille = 0;
    AFormatter->LireEntier(taille);
    if (taille < 0 || taille > TailleMaxRaw)
        ErreurLectureFlux();
    FTaille = taille;
}

void TSerialisateurParametreRaw::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "Taille", [&] { AFormatter->EcrireEntier(FTaille); });
}

} // namespace vsm

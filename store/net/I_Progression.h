#pragma once
// The progress of a long operation on a base (reading, writing, creating,
// compacting), as the store sees it. The wait window of the user interface
// implements it; the store only drives it and never needs one: every
// operation takes a null progress.

#include "platform/rtl/Interface.h"

#include <QtCore/QString>

namespace vsm {

enum TypeStyleProgression : uint8_t {
    SPR_Normal = 0,
    SPR_Segmente = 1,
    // The position means nothing: the window shows that work goes on.
    SPR_Indetermine = 2,
};

struct IProgression : IInterface {
    static constexpr TGUID IID = "{4EDD7B6D-CD86-4E09-9860-54645DBCBF65}"_guid;
    virtual void SetTexte(const QString& ATexte) = 0;
    virtual int32_t GetPosition() = 0;
    virtual void SetPosition(int32_t APosition) = 0;
    virtual int32_t GetMaximum() = 0;
    virtual void SetMaximum(int32_t AMaximum) = 0;
    // Advances by one.
    virtual void Pas() = 0;
    virtual TypeStyleProgression GetStyle() = 0;
    virtual void SetStyle(TypeStyleProgression AStyle) = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
};

} // namespace vsm

#pragma once
// Root of every exception the program raises. Each class knows its own name,
// can be copied and re-raised with its dynamic type (used when an exception
// crosses a service boundary or is kept for later).

#include <QtCore/QString>
#include <exception>
#include <string>

namespace vsm {

class Exception : public std::exception {
public:
    explicit Exception(const QString& AMessage = QString());
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    const QString& Message() const noexcept { return FMessage; }
    void SetMessage(const QString& AMessage);
    const char* what() const noexcept override { return FWhat.c_str(); }

    virtual const char* ClassName() const { return "Exception"; }
    virtual Exception* Clone() const { return new Exception(*this); }
    [[noreturn]] virtual void Raise() const { throw *this; }

private:
    QString FMessage;
    std::string FWhat;
};

// Declares the three class-level members every exception class repeats.
#define VSM_EXCEPTION_MEMBRES(EName)                                                                             \
public:                                                                                                          \
    const char* ClassName() const override { return #EName; }                                                    \
    EName* Clone() const override { return new EName(*this); }                                                   \
    [[noreturn]] void Raise() const override { throw *this; }

// An exception class that adds nothing but its name.
#define VSM_EXCEPTION(EName, EBase)                                                                              \
    class EName : public EBase {                                                                                 \
    public:                                                                                                      \
        using EBase::EBase;                                                                                      \
        VSM_EXCEPTION_MEMBRES(EName)                                                                             \
    };

// Cancels an operation silently: handlers never show it.
VSM_EXCEPTION(EAbort, Exception)
VSM_EXCEPTION(EListError, Exception)
VSM_EXCEPTION(EConvertError, Exception)
VSM_EXCEPTION(EArgumentException, Exception)
VSM_EXCEPTION(EInvalidOperation, Exception)
VSM_EXCEPTION(EAssertionFailed, Exception)
// A value of another class than the one asked for.
VSM_EXCEPTION(EInvalidCast, Exception)
// A value outside its range (checked reads, enumeration ordinals, sizes).
VSM_EXCEPTION(ERangeError, Exception)

// A failure of the operating system, with its error number.
class EOSError : public Exception {
public:
    EOSError(const QString& AMessage, int ACode) : Exception(AMessage), FCode(ACode) {}
    int Code() const { return FCode; }
    VSM_EXCEPTION_MEMBRES(EOSError)
private:
    int FCode;
};

// Raises EOSError for errno value ACode, naming the call that failed.
[[noreturn]] void RaiseLastOSError(int ACode, const QString& AOperation = QString());

// Raises EAbort with no message.
[[noreturn]] void Abort();

} // namespace vsm

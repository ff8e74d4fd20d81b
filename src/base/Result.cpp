/*
 * Builds a Failure from an errno value and its system text, or from given words with error number
 * 0.
 */
#include "base/Result.h"

#include <cstring>

Failure Failure::FromErrno(FileStep step, int err)
{
    return Failure{step, err, std::strerror(err)};
}

Failure Failure::Because(FileStep step, std::string reason)
{
    return Failure{step, 0, std::move(reason)};
}

import { useMemo } from "react";
import { cloudServices } from "../cloud-services";
import { createConversionCalls, type ConversionCalls } from "./conversion-calls";

/** The conversion calls over the run's one API client. */
export function useConversionCalls(): ConversionCalls {
  return useMemo(() => createConversionCalls(cloudServices().client), []);
}
